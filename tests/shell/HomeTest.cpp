/*
 * Tests the home screen and the way between it and the map: the opening animation, the play
 * button, the sound toggle, the music, the panel of other games and the nodes left alive. Each
 * test starts at home and moves on with real taps. Timing matters, since several checks fall in
 * the middle of an animation or a pause.
 */
#include "platform/Audio.hpp"
#include "platform/Files.hpp"
#include "playtest/PlayShell.hpp"
#include "shell/ShellState.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

using HomeTest = GameTest;
using HomeScreenTest = ScreenTest;
INSTANTIATE_TEST_SUITE_P(, HomeScreenTest, threeScreens(), testing::PrintToStringParamName());

/// Stands for "the tune that is playing has not been started again".
constexpr const char* runningTune = "sfx/bgs/5 - Show.mp3";

TEST_P(HomeScreenTest, TitleGirlAndPlayButtonFlyInOneAfterAnother) {
    startAtHome({.device = GetParam()});
    EXPECT_EQ(audio().music(), journeyMusic);
    EXPECT_EQ(timesHeard("sfx/home/1 - Zorvanta.mp3"), 1);

    const Rect screen = Rect::at({}, stage().size());
    // A picture has landed once its whole width lies inside the screen, give or take 0.1. Asking
    // shows() first keeps box() from being called for a picture that is not there.
    const auto hasLanded = [&](const char* path) {
        return shows(path) && screen.intersection(box(path)).width >= box(path).width - 0.1;
    };
    // The checks fall at 0.3, 0.62 and 0.94 seconds; each time one more picture has landed and the
    // next has not.
    wait(0.3);
    EXPECT_TRUE(hasLanded("home/100.png"));
    EXPECT_FALSE(hasLanded("home/3.png"));
    wait(0.32);
    EXPECT_TRUE(hasLanded("home/3.png"));
    EXPECT_FALSE(hasLanded("home/play.png"));
    wait(0.32);
    EXPECT_TRUE(hasLanded("home/play.png"));
    for (const char* piece : {"home/90.png", "home/110.png", "home/120.png"})
        EXPECT_EQ(box(piece), box("home/100.png"));
    EXPECT_THAT(files().missing(), testing::IsEmpty());
}

TEST_F(HomeTest, PlayActsOnThePressEvenInFlight) {
    startAtHome();
    // At 0.8 seconds the button is still on its way, so its box is read at the moment of the
    // press.
    wait(0.8);
    down(box("home/play.png").origin() + Point{10, 100});
    EXPECT_EQ(scene(), "loading");
    up();
    waitUntil([this] { return showsAdvert(); });
    waitForScene("map");
}

TEST_F(HomeTest, TheSoundToggleMutesRestsForHalfASecondAndIsRemembered) {
    startAtHome();
    tap("menu/5a.png");
    wait(0.25);
    EXPECT_TRUE(heard("sfx/common/menu-item-click.mp3"));
    // Only a quarter of a second has passed since the first tap, so this one must be ignored and
    // the sound stays off.
    tap("menu/5b.png");
    wait(1);
    EXPECT_EQ(audio().musicVolume(), 0);

    playFromHomeToMap(*this);
    playFromMapToHome(*this);
    tap("menu/5b.png");
    wait(0.25);
    EXPECT_TRUE(shows("menu/5a.png"));
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4F);
}

TEST_F(HomeTest, TheTunePlaysOnBetweenHomeAndMapAndStopsForARound) {
    startAtHome();
    routes().round = [](int) { return make<PlainScene>(); };
    // A different tune is put in place of the usual one; a scene that started its music again
    // would replace it and be noticed.
    audio().playMusic(runningTune);
    playFromHomeToMap(*this);
    playFromMapToHome(*this);
    playFromHomeToMap(*this);
    EXPECT_EQ(audio().music(), runningTune);

    tap("map/1-1.png");
    // The blank scene that stands for the round has no name.
    waitForScene("");
    EXPECT_EQ(audio().music(), std::nullopt);
    returnToMap(2);
    waitForScene("map");
    EXPECT_EQ(audio().music(), journeyMusic);
}

TEST_F(HomeTest, TheOtherGamesOpenFromHomeAndFromTheMap) {
    startAtHome();
    for (const bool onMap : {false, true}) {
        if (onMap) playFromHomeToMap(*this);
        tap("moregames/mg.png");
        wait(0.6);
        tap("moregames/close.png");
        wait(0.6);
        EXPECT_FALSE(shows("moregames/close.png"));
    }
}

TEST_F(HomeTest, GoingToAndFroLeavesNoNodesBehind) {
    startAtHome();
    const auto nodesAfterARoundTrip = [this] {
        playFromHomeToMap(*this);
        playFromMapToHome(*this);
        return Node::aliveCount();
    };
    // The first trip may create things that stay alive, so the second is compared with it and not
    // with the start.
    const int first = nodesAfterARoundTrip();
    EXPECT_EQ(nodesAfterARoundTrip(), first);
}

}  // namespace
}  // namespace zorvanta
