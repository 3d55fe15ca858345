#include "EngineTest.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ActionsTest : public EngineTest {
protected:
    Node& node = add(make<Node>());
};

TEST_F(ActionsTest, LeftOverTimeIsCarriedOnSoNothingDrifts) {
    int calls = 0;
    int ticks = 0;
    node.every(0.025, [&] { ++calls; });
    const auto entry = scheduler().schedule(0.025, [&] { ++ticks; });
    node.runAction(sequence(repeat(spawn(delay(0.01), delay(0.07)), 100), moveBy(6, {60, 0})));
    wait(10);
    EXPECT_EQ(calls, 400);
    EXPECT_EQ(ticks, 400);
    EXPECT_THAT(node.position(), isNear(Point{30, 0}));
}

TEST_F(ActionsTest, EasingsOvershootAndEndExactly) {
    const struct {
        Tween tween;
        bool dips;
        bool overshoots;
    } cases[] = {{moveTo(1, {100, 0}), false, false},
                 {easeBackIn(moveTo(1, {100, 0})), true, false},
                 {easeBackOut(moveTo(1, {100, 0})), false, true},
                 {easeElasticInOut(moveTo(1, {100, 0}), 0.45F), true, true}};
    for (const auto& [tween, dips, overshoots] : cases) {
        node.setPosition({});
        std::vector<float> path;
        for (const auto action = node.runAction(tween); action.isRunning(); path.push_back(node.position().x)) step();
        EXPECT_EQ(path.size(), 60);
        EXPECT_NEAR(path.front(), 0, 8);
        EXPECT_EQ(path.back(), 100);
        EXPECT_EQ(std::ranges::min(path) < 0, dips);
        EXPECT_EQ(std::ranges::max(path) > 100, overshoots);
    }
}

TEST_F(ActionsTest, TweensStartFromWhereTheNodeIsAndRelativeOnesAddUp) {
    node.setRotation(350);
    node.setScale(2);
    node.runAction(spawn(moveBy(1, {10, 0}), jumpBy(1, {0, 20}, 50, 1), rotateTo(1, 10), scaleBy(1, 2), fadeTo(1, 55)));
    wait(0.5);
    EXPECT_THAT(node.position(), isNear(Point{5, 60}));
    EXPECT_NEAR(node.rotation(), 360, 0.01);
    EXPECT_NEAR(node.scaleY(), 3, 0.01);
    EXPECT_NEAR(node.opacity(), 155, 0.01);
    wait(0.5);
    EXPECT_THAT(node.position(), isNear(Point{10, 20}));
}

TEST_F(ActionsTest, ActionsRunOnlyOnStageHiddenOrNotAndNotWhilePaused) {
    const auto late = make<Node>();
    late->setVisible(false);
    late->after(1, note("rang"));
    wait(2);
    add(late);
    scheduler().setPaused(true);
    wait(2);
    scheduler().setPaused(false);
    EXPECT_NEAR(waitUntil([this] { return !diary.empty(); }), 1, 0.001);
}

TEST_F(ActionsTest, ACallbackMayRemoveAnyNodeAndStopAnyAction) {
    Node& child = node.addChild(make<Node>());
    Node& other = add(make<Node>());
    const Weak<Node> watched(child);
    child.runAction(sequence(call([&] { node.removeFromParent(); }), call(note("after its own removal"))));
    child.after(0, note("second action of the removed"));
    other.runAction(sequence(call([&] {
                                 other.stopAllActions();
                                 other.after(0, note("started anew"));
                             }),
                             call(note("after the stop"))));
    step();
    EXPECT_FALSE(watched);
    EXPECT_THAT(happened(), IsEmpty());
    wait(1);
    EXPECT_THAT(happened(), ElementsAre("started anew"));
}

TEST_F(ActionsTest, AnErrorEndsOnlyItsOwnAction) {
    node.every(0.1, [] { throw std::runtime_error("oops"); });
    node.after(0.1, note("rang"));
    wait(1);
    EXPECT_THAT(takeErrors(), ElementsAre("oops"));
    EXPECT_THAT(happened(), ElementsAre("rang"));
}

TEST_F(ActionsTest, ATickMayEndItselfAndAnEndlessInstantGivesTheFrameBack) {
    Scheduler::Entry entry;
    entry = scheduler().schedule(0, [&] {
        entry.cancel();
        diary.emplace_back("tick");
    });
    node.runAction(repeatForever(call(note("instant"))));
    wait(2 * stepTime);
    EXPECT_THAT(happened(), ElementsAre("instant", "tick", "instant"));
}

}  // namespace
}  // namespace zorvanta
