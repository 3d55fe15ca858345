/*
 * Checks helpers that are hung on a tool and act while it is held: sounds tied to an area,
 * particles, a hopping neighbour, eyes that follow and a finger that shows the way. Each test
 * attaches its helpers first and then works the tool by touch, since they react to the tool's
 * events. Sounds are judged by how often they were heard and by which loops still run.
 */
#include "ToolTest.hpp"
#include "platform/Audio.hpp"
#include "tools/MovingEyes.hpp"
#include "tools/ToolAreas.hpp"
#include "tools/ToolEffects.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const ToolArea area{{300, 300, 100, 100}};
constexpr Point inside{350, 350};
constexpr Point outside{200, 200};
constexpr const char* sound = "sfx/tool/comb.mp3";

using ToolHelpersTest = ToolTest;

TEST_F(ToolHelpersTest, ALoopPlaysWhileTheTipIsInsideAndAlwaysEndsAtRelease) {
    playLoopSoundInsideArea(*tool, area, sound);
    down(toolHome);
    bringTipTo(inside);
    bringTipTo(outside);
    EXPECT_THAT(audio().loops(), IsEmpty());
    bringTipTo(inside);
    // Once the task is done, leaving the area no longer ends the loop; the release has to, or it
    // would play on for good.
    tool->hadDone = true;
    bringTipTo(outside);
    EXPECT_THAT(audio().loops(), ElementsAre(sound));
    up();
    EXPECT_THAT(audio().loops(), IsEmpty());
    // The tip came in twice, and each entry starts the loop afresh.
    EXPECT_EQ(timesHeard(sound), 2);
}

TEST_F(ToolHelpersTest, OneOffSoundsPlayOncePerTouchOrOncePerLife) {
    bool isWanted = false;
    playOneOffSoundInsideArea(*tool, area, "sfx/puzzle/1.mp3", false);
    playOneOffSoundInsideArea(*tool, area, "sfx/puzzle/2.mp3", true);
    playOneOffSoundInsideAreaWithCondition(*tool, area, "sfx/puzzle/3.mp3", true, [&] { return isWanted; });
    playLoopSoundInsideAreaWithCondition(*tool, area, "sfx/puzzle/4.mp3", [&] { return isWanted; });
    // Both rounds enter the area twice, and only in the second is the condition true.
    for (const bool wanted : {false, true}) {
        isWanted = wanted;
        down(toolHome);
        for (const Point point : {inside, outside, inside}) bringTipTo(point);
        putToolBack();
    }
    // Once in each touch, however often the tip comes back.
    EXPECT_EQ(timesHeard("sfx/puzzle/1.mp3"), 2);
    EXPECT_EQ(timesHeard("sfx/puzzle/2.mp3"), 1);
    // The first entry used up the one chance of this sound while the condition was still false, so
    // the later true comes too late.
    EXPECT_EQ(timesHeard("sfx/puzzle/3.mp3"), 0);
    // Both entries of the second round; the loop asks its condition at each entry.
    EXPECT_EQ(timesHeard("sfx/puzzle/4.mp3"), 2);
}

TEST_F(ToolHelpersTest, AnEmitterAndASoundRunOnlyWhileTheToolIsHeld) {
    playSoundOnPickup(*tool, sound, true);
    const auto& emitter = withParticleAnimation(
        *tool, {.plist = "particles/spraying.plist", .layer = *root, .repeatTime = 0.5, .sound = true});
    EXPECT_FALSE(emitter.isActive());
    down(toolHome);
    bringTipTo(inside);
    wait(1);
    EXPECT_THAT(emitter.position(), isNear(inside));
    EXPECT_GT(emitter.particleCount(), 0);
    EXPECT_THAT(audio().loops(), ElementsAre(sound));

    up();
    // Gives the particles already in the air time to die, and a repeat that went on after the
    // release time to be heard.
    wait(5);
    EXPECT_EQ(emitter.particleCount(), 0);
    EXPECT_EQ(timesHeard("sfx/tool/hai.mp3"), 2);
    EXPECT_THAT(audio().loops(), IsEmpty());
}

TEST_F(ToolHelpersTest, ANeighbourHopsAndCannotBeTouchedMeanwhile) {
    auto& other = root->layout(ToolEntry{.image = "tool.png", .at = {200, 0}, .touch = 1});
    bounceAnotherTool(*tool, other);
    down(toolHome);
    wait(14 * stepTime);
    // The middle of the hop: 30 above the neighbour's home at (250, 50).
    EXPECT_THAT(other.position(), isNear(Point{250, 80}));
    EXPECT_FALSE(other.isTouchEnabled);
    wait(0.25);
    EXPECT_THAT(other.position(), isNear(Point{250, 50}));
    EXPECT_TRUE(other.isTouchEnabled);
}

TEST_F(ToolHelpersTest, EyesFollowToolsAndBareTouches) {
    auto& eyes = root->addChild(make<Node>());
    eyes.setPosition({50, 500});
    configMovingEye({.eyesLayer = eyes, .touchLayers = {root.get()}});
    moveEyes(*tool, eyes);
    down(toolHome);
    // The eyes move towards the touch: 6 down for one straight below, and 5 to the right for one
    // level with them.
    EXPECT_THAT(eyes.position(), isNear(Point{50, 494}));
    up();
    down({400, 500});
    // Measured from (50, 500) again, so the release before it has brought the eyes home.
    EXPECT_THAT(eyes.position(), isNear(Point{55, 500}));
    up();
    EXPECT_THAT(eyes.position(), isNear(Point{50, 500}));
}

TEST_F(ToolHelpersTest, AFingerRemindsSoManyTimesAndGoes) {
    bool isOver = false;
    fingerMoveRemind(*root, {.startPos = outside, .endPos = inside, .times = 2, .endCallBack = [&] { isOver = true; }});
    wait(1.5);
    EXPECT_THAT(box(fingerImage).center(), isNear(inside));
    wait(0.5);
    EXPECT_TRUE(isOver);
    EXPECT_FALSE(shows(fingerImage));
}

}  // namespace
}  // namespace zorvanta
