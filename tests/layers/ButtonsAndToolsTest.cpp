/*
 * Drives sprites, buttons and tools with simulated touches and checks where they move, what they
 * show and which callbacks fire. Each test lays out squares through addSquare, touches them, and
 * lets time pass with wait where a bounce or a flight home has to run. Callbacks made by note()
 * write into events as they run, so the order of an expected list matters as much as its contents.
 */
#include "layers/Layout.hpp"
#include "layers/Sounds.hpp"
#include "support/RootLayerTest.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point home{250, 250};

/// Adds squares of 100 that are centred on `home`.
class SquareTest : public RootLayerTest {
protected:
    template <class T>
    T& addSquare(const typename T::Attributes& attributes) {
        return root->layout(Entry<T>{.image = putPicture("square.png", 100, 100),
                                     .at = {200, 200},
                                     .z = 3,
                                     .touch = 1,
                                     .attributes = attributes});
    }
};

using SpriteLayerTest = SquareTest;
using ButtonLayerTest = SquareTest;
using ToolLayerTest = SquareTest;

TEST_F(SpriteLayerTest, ADragKeepsItsGripStaysInBoundsAndFliesBackUntouchable) {
    const auto& square = addSquare<SpriteLayer>(
        {.moveOnTouch = true, .moveBounds = Rect{100, 100, 400, 400}, .restoreOnTouchEnded = true});
    down(home + Point{20, 10});
    move({320, 310});
    EXPECT_THAT(square.position(), isNear(Point{300, 300}));
    move({640, 0});
    // The bounds run from 100 to 500 on both axes and the whole square must fit, so its centre
    // stays between 150 and 450, though the finger asks for {620, -10}.
    EXPECT_THAT(square.position(), isNear(Point{450, 150}));
    up();
    // This swipe starts on the square while it is still flying back. If it could be gripped then,
    // it would not be home in time.
    swipe(square.position(), {300, 400}, 2);
    wait(0.15);
    EXPECT_THAT(square.position(), isNear(home));
}

TEST_F(SpriteLayerTest, AutoCentringScalesItsOffsetAndWorksInTheParentsSpace) {
    auto& square = addSquare<SpriteLayer>(
        {.moveOnTouch = true, .moveOnTouchAutoCenter = true, .moveOnTouchCenterOffset = {100, 0}});
    square.setScale(0.5F);
    root->setPosition({0, 100});
    // In the root's space, shifted by 100, the finger is at {260, 260}. The offset of 100 shrinks
    // with the scale to 50, hence 260 - 50 = 210.
    down({260, 360});
    EXPECT_THAT(square.position(), isNear(Point{210, 260}));
}

TEST_F(ButtonLayerTest, TheClickComesAfterTheBounceAndAtOnceForAPressDuringIt) {
    const auto& button = addSquare<ButtonLayer>({.clickHandler = note("click")});
    down(home);
    EXPECT_TRUE(button.isDimmed());
    up();
    EXPECT_FALSE(button.isDimmed());
    wait(4 * stepTime);
    EXPECT_NEAR(button.scaleX(), 1.2, 0.01);
    EXPECT_THAT(events, IsEmpty());
    // The bounce of the first press still holds its click back, so the one event after this tap is
    // the click of the second press. The held one follows when the bounce ends.
    tap(home);
    EXPECT_EQ(events.size(), 1);
    wait(4 * stepTime);
    EXPECT_EQ(events.size(), 2);
    EXPECT_FLOAT_EQ(button.scaleX(), 1);
}

TEST_F(ButtonLayerTest, TheClickCanComeOnThePressOrOnTheRelease) {
    auto& button = addSquare<ButtonLayer>({.enableOnTouchAnimation = false, .clickHandler = note("click")});
    button.tapHandler = note("release");
    down(home);
    EXPECT_THAT(events, ElementsAre("click"));
    up();

    events.clear();
    button.enableOnTouchAnimation = button.doClickHandlerOnTouchEnded = true;
    down(home);
    wait(1);
    EXPECT_THAT(events, IsEmpty());
    up();
    EXPECT_THAT(events, ElementsAre("click", "release"));
}

TEST_F(ButtonLayerTest, TouchesPassItByForTheClickInterval) {
    addSquare<ButtonLayer>({.minClickInterval = 1, .clickHandler = note("click")});
    root->tapHandler = note("root");
    // The second tap falls inside the interval of 1 second and reaches the root; the third comes
    // after about 1.1 seconds and clicks again.
    for (int i = 0; i < 3; ++i) {
        tap(home);
        wait(0.55);
    }
    EXPECT_THAT(events, ElementsAre("click", "root", "click"));
}

TEST_F(ButtonLayerTest, ItPlaysItsOwnSoundOrElseTheDefaultOfWhenItWasMade) {
    std::vector<ButtonLayer*> buttons;
    {
        const TouchSoundScope scope(sounds::menuClick);
        buttons = {&addSquare<ButtonLayer>({.touchSound = sounds::close}), &addSquare<ButtonLayer>({})};
    }
    // Made outside the scope and given no sound, so it stays silent: three taps, two sounds.
    buttons.push_back(&addSquare<ButtonLayer>({}));
    for (ButtonLayer* button : buttons) button->fakeTap(home);
    EXPECT_THAT(sounds(), ElementsAre(sounds::close, sounds::menuClick));
}

TEST_F(ButtonLayerTest, AStateShowsItsPictureAloneAboutTheSameCentre) {
    auto& button = addSquare<ButtonLayer>({.enableOnTouchAnimation = false, .enableAutoState = true});
    button.setStateSprite(putPicture("wide.png", 200, 40), "selected");
    down(home);
    // No picture is set for this state, so the one for the press stays up.
    button.setState("disabled");
    EXPECT_FALSE(shows("square.png"));
    EXPECT_THAT(box("wide.png"), isNear(Rect::around(home, {200, 40})));
    up();
    EXPECT_FALSE(shows("wide.png"));
    EXPECT_THAT(box("square.png"), isNear(Rect::around(home, {100, 100})));
}

TEST_F(ToolLayerTest, AHeldToolIsRaisedEnlargedAndTurnedAndKnowsWhereItsTipIs) {
    constexpr Point tip{36, 100};
    const auto& tool = addSquare<ToolLayer>(
        {.toolPointLocal = tip, .scaleOnPickUp = 1.2F, .rotateOnPickUp = -30, .needSetMaxZOrder = true});
    down(home + Point{10, -20});
    EXPECT_FLOAT_EQ(tool.scaleX(), 1.2F);
    EXPECT_EQ(tool.zOrder(), TOOL_MAX_ZORDER);
    wait(0.2);
    EXPECT_FLOAT_EQ(tool.rotation(), -30);
    const Point tipBefore = tool.toWorldSpace(tip);
    move({400, 600});
    // toolPoint lags behind: during a move it is the tip as it stood before that move, and the
    // release brings it up to date. The finger went from {260, 230} to {400, 600}, hence the {140,
    // 370} below.
    EXPECT_THAT(tool.toolPoint, isNear(tipBefore));
    up();
    EXPECT_THAT(tool.toolPoint, isNear(tipBefore + Point{140, 370}));
    wait(0.2);
    EXPECT_THAT(tool.boundingBox(), isNear(Rect::around(home, {100, 100})));
    EXPECT_EQ(tool.zOrder(), 3);
}

TEST_F(ToolLayerTest, ChainsRunInOrderAndMayGrowWhileTheyRun) {
    auto& tool = addSquare<ToolLayer>({.canPickUp = false});
    const auto noting = [this](const char* event) { return [hook = note(event)](Point) { hook(); }; };
    tool.addTouchBeganAction(noting("began"));
    tool.addTouchEndedAction(noting("ended"));
    tool.addTouchMovedAction([&, first = note("first")](Point) {
        // Growing the chain from inside a running action must not move or destroy that action, or
        // first() below would read a lost capture.
        for (int i = 0; i < 100; ++i) tool.addTouchMovedAction([](Point) {});
        tool.addTouchMovedAction(noting("added"));
        first();
    });
    tool.addTouchMovedAction(noting("second"));
    swipe(home, {400, 400}, 1);
    EXPECT_THAT(events, ElementsAre("began", "first", "second", "added", "ended"));
    EXPECT_EQ(tool.position(), home);
}

TEST_F(ToolLayerTest, AnEndedActionCanLeaveTheToolWhereItWasDropped) {
    auto& tool = addSquare<ToolLayer>({});
    // Ended actions run before the tool looks at this flag, which is what lets one call off the
    // flight home.
    tool.addTouchEndedAction([&](Point) { tool.restoreOnTouchEnded = false; });
    swipe(home, {400, 400});
    wait(1);
    EXPECT_THAT(tool.position(), isNear(Point{400, 400}));
}

}  // namespace
}  // namespace zorvanta
