/*
 * Follows the picture that covers the screen when the player comes back to the game. It hides the
 * banner, waits for an advert and goes when that has gone or after six seconds. Most tests use
 * startWithBannerOnly, where no advert can come, so the cover's own timing shows. Leaving and
 * returning happen without game time between them, so waits are measured from the return.
 */
#include "app/Game.hpp"
#include "support/GameTest.hpp"
#include "support/TouchPad.hpp"

namespace zorvanta {
namespace {

constexpr const char* cover = "menu/launch/TRW/i5.png";

class ResumeCoverTest : public GameTest {
protected:
    void startWithBanner(Device device) {
        start({.device = device});
        show(make<Layer>());
        adverts().showBannerAd();
    }

    /// Only the banner has a unit id, so the advert never comes.
    void startWithBannerOnly() {
        startWithBanner(devices::iphone5);
        game().adManager()->configNormalAds("banner", "");
    }

    void leaveAndReturn() {
        background();
        foreground();
    }

    Seconds waitUntilUncovered() {
        return waitUntil([this] { return !shows(cover); });
    }
};

TEST_F(ResumeCoverTest, ItStaysUntilTheAdvertHasGoneAndThenBringsTheBannerBack) {
    // The second value is how long after the return the cover appears: at once on the iPhone, 0.1
    // s later on Android.
    for (const auto& [device, delay] : {std::pair{devices::iphone5, 0.0}, {devices::android, 0.1}}) {
        startWithBanner(device);
        leaveAndReturn();
        EXPECT_FALSE(showsBanner());
        EXPECT_NEAR(waitForPicture(cover), delay, 0.02);
        EXPECT_EQ(box(cover), Rect::at({}, stage().size()));
        EXPECT_NEAR(waitUntil([this] { return showsAdvert(); }), 0.2, 0.02);
        waitUntil([this] { return !showsAdvert(); });
        EXPECT_LE(waitUntilUncovered(), 0.11);
        EXPECT_TRUE(showsBanner());
    }
}

TEST_F(ResumeCoverTest, OnAndroidTheReturnFromAnAdvertIsNotCovered) {
    startWithBanner(devices::android);
    advert("interstitialDidShow");
    advert("interstitialDidDismiss");
    // The advert's events spare the next return only; the one after it is covered again.
    for (const bool covered : {false, true}) {
        leaveAndReturn();
        // The cover needs 0.1 s to appear on Android, so an earlier look would find nothing in
        // either case.
        wait(0.15);
        EXPECT_EQ(shows(cover), covered);
    }
}

TEST_F(ResumeCoverTest, ItAsksAgainAfterThreeSecondsAndGivesUpAfterSix) {
    startWithBannerOnly();
    leaveAndReturn();
    EXPECT_NEAR(waitUntilUncovered(), 6, 0.03);
    EXPECT_TRUE(showsBanner());

    leaveAndReturn();
    wait(1);
    game().adManager()->configNormalAds("banner", "interstitial");
    // The id arrives 1 s after the return, and the advert 2 s after that: at the second request, 3
    // s in.
    EXPECT_NEAR(waitUntil([this] { return showsAdvert(); }), 2, 0.03);
}

TEST_F(ResumeCoverTest, ItTakesEveryTouchEachTimeEvenFromALaterListener) {
    startWithBannerOnly();
    for (int visit = 0; visit < 2; ++visit) {
        leaveAndReturn();
        // Added after the cover and with priority -1, yet the cover must still come first.
        const TouchPad& pad = add(make<TouchPad>(), -1);
        tap({300, 300});
        // This finger goes down on the cover and is lifted after it has gone. The pad must not get
        // even the end of that touch.
        down({300, 300});
        waitUntilUncovered();
        up();
        EXPECT_THAT(pad.phases, testing::IsEmpty());
        tap({300, 300});
        // A tap is two phases, so the touches work again.
        EXPECT_EQ(pad.phases.size(), 2);
    }
}

TEST_F(ResumeCoverTest, ASecondReturnReplacesItAndStillOwesTheBanner) {
    startWithBannerOnly();
    leaveAndReturn();
    wait(4);
    leaveAndReturn();
    EXPECT_EQ(boxes(cover).size(), 1);
    // The full six seconds start anew. Had the first cover's time run on, only 2 s would be left.
    EXPECT_NEAR(waitUntilUncovered(), 6, 0.03);
    // The banner was already hidden at the second return, and must come back all the same.
    EXPECT_TRUE(showsBanner());
}

TEST_F(ResumeCoverTest, ItGoesWithItsSceneAndIsSkippedDuringAFade) {
    startWithBanner(devices::iphone5);
    leaveAndReturn();
    goTo([] { return make<PlainScene>(make<Layer>()); }, Transition::fade);
    step();
    EXPECT_FALSE(shows(cover));

    // This return falls within the fade. It gets no cover and no advert, not even once the fade is
    // over.
    leaveAndReturn();
    wait(0.5);
    EXPECT_FALSE(shows(cover));
    EXPECT_FALSE(showsAdvert());

    leaveAndReturn();
    EXPECT_TRUE(shows(cover));
}

}  // namespace
}  // namespace zorvanta
