/*
 * Plays the care rounds 4 and 5 from start to finish on several screens and checks what each
 * leaves behind: the next round unlocked, a saved picture, no missing files and no looping sound.
 * A further test looks at the scrubbing steps alone, comparing the progress bar with the dirt on
 * the canvas and measuring how much dirt the player cannot see. Positions on the model are read
 * before a round is played, because the map has replaced the round's scene by the time the picture
 * is checked.
 */
#include "CareTest.hpp"
#include "platform/Audio.hpp"
#include "platform/Files.hpp"
#include "platform/Format.hpp"
#include "platform/UserDefaults.hpp"
#include "playtest/rounds/PlayRound4.hpp"
#include "playtest/rounds/PlayRound5.hpp"

namespace zorvanta {
namespace {

using testing::IsEmpty;

class CareJourneyTest : public CareTest, public testing::WithParamInterface<Device> {
protected:
    // The number in the file name depends on the device. The picture must be as large as the
    // stage, opaque on the model and transparent at a point beside it.
    void expectSavedPicture(const std::string& format, Point onModel) {
        const auto picture = Image::load(files().writablePath() + formatted(format, iOSValue<int>(4, 5, 6)));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), stage().size());
        EXPECT_EQ(picture->at(onModel).a, 255);
        EXPECT_EQ(picture->at({60, 400}).a, 0) << "neither the bench nor the background is in it";
    }

    /// The share of the canvas that is dirt which the bar, the tip or a button hides.
    float hiddenShare(const std::string& dirt, const std::string& tip) {
        const Image& pixels = shown<EnhancedRenderTexture>(dirt).pixels();
        const Transform toScreen = shown(dirt).toWorld();
        std::vector<std::pair<Transform, Image>> covers;
        for (const std::string& path : {tip, std::string("menu/p1Bg.png"), std::string("menu/7.png")}) {
            // Each transform leads from a pixel of the dirt to the screen and on into the cover's
            // own pixels, so one lookup per cover tells whether it hides that spot.
            covers.emplace_back(shown(path).toWorld().inverse() * toScreen, Image::load(path).value_or(Image()));
        }
        float hidden = 0;
        // Only every second pixel in each direction is sampled, so a hit stands for 2 * 2 = 4
        // pixels. On a canvas of 200 by 100, 50 hits give 200 / 20000, a share of 0.01.
        for (int y = 0; y < pixels.height(); y += 2) {
            for (int x = 0; x < pixels.width(); x += 2) {
                const Point at{static_cast<float>(x), static_cast<float>(y)};
                const auto hides = [at](const auto& cover) { return cover.second.at(cover.first(at)).a > 128; };
                if (pixels.at(at).a > 25 && std::ranges::any_of(covers, hides)) hidden += 4;
            }
        }
        return hidden / static_cast<float>(pixels.pixels().size());
    }
};

TEST_P(CareJourneyTest, Round4IsPlayedToItsEnd) {
    startInRound(4, {.device = GetParam()});
    const Point girl = box("level4/body.png").center();
    playRound4(*this);
    waitForScene("map");
    EXPECT_EQ(userDefaults().getInteger("CURR_ROUND"), 5);
    expectSavedPicture("QLM418-littleGirl%d.png", girl);
    EXPECT_THAT(files().missing(), IsEmpty());
    EXPECT_THAT(audio().loops(), IsEmpty());
}

TEST_P(CareJourneyTest, Round5IsPlayedToItsEnd) {
    startInRound(5, {.device = GetParam()});
    const Point house = box("level5/di.png").center();
    playRound5(*this);
    waitForScene("map");
    EXPECT_EQ(userDefaults().getInteger("CURR_ROUND"), 6);
    expectSavedPicture("PZK417-house%d.png", house);
    EXPECT_THAT(files().missing(), IsEmpty());
    EXPECT_THAT(audio().loops(), IsEmpty());
}

TEST_P(CareJourneyTest, ScrubbingFillsTheBarFromEmptyAndNoDirtIsHidden) {
    struct Case {
        int round;
        std::string tool, held, dirt, tip, loop;
        // Transparent shares of the canvas, from 0 to 1: base is the share before any scrubbing,
        // and goal sets how much hidden dirt is tolerated.
        float base, goal;
    };
    for (const Case& c : {Case{4, "level4/ui/2.png", "level4/ui/2b.png", "level4/hui.png", "level4/ui/tip-2.png",
                               "sfx/tool/digging.mp3", 0.9496F, 0.9978F},
                          Case{5, "level5/ui/1a.png", "level5/ui/1b.png", "level5/dirty.png", "level5/ui/tip-1.png",
                               "sfx/tool/wipe.mp3", 0.8428F, 0.99F}}) {
        SCOPED_TRACE(c.dirt);
        enterRound(c.round, GetParam());
        EXPECT_NEAR(shown<EnhancedRenderTexture>(c.dirt).getPercentageTransparent(), c.base, 0.001);
        HeldTool sponge(*this, c.tool, c.held);
        wait(0.6);
        // The canvas starts 84 to 95 percent transparent, so a bar that showed the bare share
        // would begin nearly full.
        EXPECT_LT(barPercentage(), 1);
        // Dirt that is covered may take up at most a quarter of what the goal lets remain. In
        // round 5 that is (1 - 0.99) / 4 = 0.0025 of the canvas.
        EXPECT_LT(hiddenShare(c.dirt, c.tip), (1 - c.goal) / 4);

        // Stopping just past 20 percent leaves the job unfinished: the loop must end with the
        // release, and no row may be ticked yet.
        sponge.sweep(box(c.dirt), [] { return barPercentage() > 20; });
        EXPECT_THAT(audio().loops(), testing::ElementsAre(c.loop));
        sponge.letGo();
        EXPECT_THAT(audio().loops(), IsEmpty());
        EXPECT_EQ(ticks(), 0);

        // Taken before the scrubbing, since shown() finds visible nodes only and the bar's frame
        // is gone afterwards. The node has to stay alive for the later read.
        const auto& bar = shown<ProgressBar>("menu/p1.png");
        scrubAway(*this, c.tool, c.held, c.dirt);
        EXPECT_EQ(bar.percentage(), 100);
        EXPECT_FALSE(shows("menu/p1Bg.png"));
        EXPECT_EQ(ticks(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, CareJourneyTest, threeScreens(), testing::PrintToStringParamName());

}  // namespace
}  // namespace zorvanta
