/*
 * Checks small helpers that need a bare root layer at most: paint mixing as a plain function, the
 * countdown, the score and time digits, and the plain result cards. The layer tests pass callbacks
 * made with note(), so an answer or an ending shows up as a word in the shared events list. Sounds
 * and picture boxes are then read from the stage at exact moments.
 */
#include "minigames/ColorMix.hpp"
#include "minigames/CountDown.hpp"
#include "minigames/Digits.hpp"
#include "minigames/PlainResults.hpp"
#include "support/RootLayerTest.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;

TEST(ColorMixTest, MixesAsPaintsDo) {
    struct Case {
        Color a, b, mix;
    };
    // The expected values are not a plain rounded mean. 127.5 becomes 128 in the second row, but
    // 113.5 becomes 113 in the fifth, and black with red gives 64 for green and blue, where a mean
    // would give 0.
    for (const auto& [a, b, mix] : std::vector<Case>{
             {{101, 30, 238}, {101, 30, 238}, {101, 30, 238}},
             {{255, 0, 0}, {0, 0, 255}, {128, 0, 128}},
             {{255, 255, 0}, {0, 255, 255}, {128, 255, 128}},
             {{255, 161, 9}, {254, 211, 46}, {255, 186, 28}},
             {{255, 186, 28}, {251, 41, 96}, {253, 113, 62}},
             {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
             {{0, 0, 0}, {255, 0, 0}, {128, 64, 64}},
         }) {
        const Color got = colorMix(a, b);
        EXPECT_EQ((Rgba{got.r, got.g, got.b}), (Rgba{mix.r, mix.g, mix.b}));
    }
}

using MinigameHelpersTest = RootLayerTest;

TEST_F(MinigameHelpersTest, CountDownSaysEachNumberAtItsLargestAndEndsAfterFourSeconds) {
    gameStartCountDown(*root, note("done"));
    // Half a second in, the 3 is sampled, and one second later each the 2, the 1 and the go. The
    // go is thus seen at 3.5 s, and the last half second up to the callback makes four.
    wait(0.5);
    for (const std::string name : {"3", "2", "1", "go"}) {
        EXPECT_THAT(sounds(), ElementsAre("sfx/minigames/" + name + ".mp3"));
        EXPECT_THAT(box("minigames/number/" + name + ".png").center(), isNear(stage().size().center()));
        forgetSounds();
        if (name != "go") wait(1);
    }
    EXPECT_NEAR(waitUntil([&] { return !events.empty(); }), 0.5, stepTime / 2);
}

TEST_F(MinigameHelpersTest, DigitsReplaceThoseBeforeThem) {
    updateScore(*root, 120);
    EXPECT_EQ(box("score_1.png").origin(), (Point{0, 0}));
    EXPECT_EQ(box("score_0.png").origin(), (Point{50, 0}));
    updateTime(*root, 30);
    // The two pictures are the digits of 30, so the three digits of 120 have gone from the same
    // root although they were drawn by the other function.
    EXPECT_EQ(pictures().size(), 2U);
    EXPECT_EQ(box("time_0.png").origin(), (Point{20, 0}));
}

TEST_F(MinigameHelpersTest, PlainResultCardsCloseAndPassOnTheAnswer) {
    const auto choose = [this](const std::string& button) {
        wait(0.3);
        click(button);
        EXPECT_FALSE(shows(button));
    };
    for (const char* button : {"minigames/gameover/yes.png", "minigames/gameover/no.png"}) {
        plain::gameOver(*root, note("yes"), note("no"));
        choose(button);
    }
    plain::gamePass(*root, note("ok"));
    EXPECT_TRUE(heard("sfx/minigames/Congratulations.mp3"));
    choose("minigames/gamepass/ok.png");
    EXPECT_THAT(events, ElementsAre("yes", "no", "ok"));
}

}  // namespace
}  // namespace zorvanta
