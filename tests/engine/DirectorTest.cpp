#include "EngineTest.hpp"
#include "support/TouchPad.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

class Diarist : public PlainScene {
public:
    Diarist(std::string title, std::vector<std::string>& diary) : diary_(diary) { name = std::move(title); }

    Callback whenExiting;

private:
    void onEnter() override { diary_.push_back(name + " enters"); }
    void onEnterTransitionFinish() override { diary_.push_back(name + " is in"); }
    void onExitTransitionStart() override { diary_.push_back(name + " is leaving"); }
    void onExit() override {
        diary_.push_back(name + " exits");
        notify(whenExiting);
    }
    void onCleanup() override { diary_.push_back(name + " ends"); }

    std::vector<std::string>& diary_;
};

class DirectorTest : public EngineTest {
protected:
    DirectorTest() { diary.clear(); }
    Ptr<Diarist> diarist(const char* name) { return make<Diarist>(name, diary); }

    Diarist& a = show(diarist("a"));
};

TEST_F(DirectorTest, AChangeAskedForByACallbackTakesEffectInTheNextFrame) {
    const Weak<Node> old(a);
    a.after(0, [this] { director().replaceScene(diarist("b")); });
    step();
    EXPECT_THAT(happened(), IsEmpty());
    step();
    EXPECT_THAT(happened(), ElementsAre("a is leaving", "a exits", "a ends", "b enters", "b is in"));
    EXPECT_FALSE(old);
}

TEST_F(DirectorTest, AFadeGoesThroughBlackAndDeliversNoInput) {
    const auto b = diarist("b");
    a.addChild(make<ColorLayer>(red, stage().size()));
    b->addChild(make<ColorLayer>(green, stage().size()));
    auto& pad = b->addChild(make<TouchPad>());
    director().replaceScene(b, 1);
    step();
    EXPECT_THAT(happened(), ElementsAre("a is leaving", "b enters"));

    for (const Rgba expected : {Rgba{128, 0, 0, 255}, black, Rgba{0, 128, 0, 255}}) {
        wait(0.25);
        EXPECT_THAT(screenshot().at({9, 9}), isNear(expected));
    }
    back();
    down({9, 9});
    waitForScene("b");
    up();
    EXPECT_THAT(happened(), ElementsAre("a exits", "a ends", "b is in"));
    EXPECT_TRUE(pad.phases.empty() && pad.backKeys == 0);
}

TEST_F(DirectorTest, ASceneThatIsLeavingIgnoresFurtherChanges) {
    const auto goAstray = [this] { director().replaceScene(diarist("astray")); };
    a.whenExiting = goAstray;
    a.after(0.1, goAstray);
    director().replaceScene(diarist("b"), 0.2);
    goAstray();
    wait(1);
    EXPECT_EQ(scene(), "b");
}

TEST_F(DirectorTest, AWaitingSceneStandsStillUntilItIsDropped) {
    a.after(0.5, note("a rang"));
    director().pushScene(diarist("b"));
    wait(1);
    director().dropWaitingScenes(1);
    EXPECT_THAT(happened(), ElementsAre("a is leaving", "a exits", "b enters", "b is in", "a ends"));
}

TEST_F(DirectorTest, ListenersShareATouchUnlessANewerOneKeepsItOrRemovesThem) {
    auto& older = add(make<TouchPad>());
    auto& newer = add(make<TouchPad>());
    tap({9, 9});
    stage().input.addTouchListener(newer, TouchSharing::exclusive);
    tap({9, 9});
    EXPECT_THAT(older.phases, ElementsAre(began, ended));
    EXPECT_EQ(newer.phases.size(), 4);

    stage().input.addTouchListener(newer);
    older.onBegan = note("touched after its removal");
    newer.onBegan = [this] { a.removeAllChildren(); };
    tap({9, 9});
    EXPECT_THAT(happened(), IsEmpty());
}

}  // namespace
}  // namespace zorvanta
