/*
 * Sends advert events by name to a running game and checks how it pauses, ends touches, rewards
 * videos and waits for a video that failed. Each test gets its game from startOn, which shows an
 * empty top layer and counts the calls of the reward hook. Game time then moves on only as the
 * tests wait, so delays can be measured closely.
 */
#include "app/Game.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

constexpr const char* waitPopup = "menu/13.png";

class AdvertEventsTest : public GameTest {
protected:
    Layer& startOn(Device device) {
        start({.device = device});
        // One test may start several games, so the count begins again with each.
        rewards = 0;
        env().recallFunction = [this] { ++rewards; };
        Layer& root = show(make<Layer>());
        root.enableTouchDispatching(true);
        return root;
    }

    int rewards = 0;
};

TEST_F(AdvertEventsTest, TheGameStandsStillFromAShowEventToItsDismissal) {
    Layer& root = startOn(devices::iphone5);
    for (const auto& [shown, dismissed] : {std::pair{"interstitialDidShow", "interstitialDidDismiss"},
                                           {"rewardedVideoDidShow", "rewardedVideoDidDismiss"},
                                           {"newsblastDidShow", "newsblastDidClickOK"},
                                           {"newsblastDidShow", "newsblastDidClickCancel"},
                                           {"willPresentModalViewForBanner", "didDismissModalViewForBanner"}}) {
        // The half-second timer is the probe: it can outlast a full second only if the game stands
        // still. The unknown event in between must not set the game going again.
        const ActionHandle timer = root.after(0.5, [] {});
        advert(shown);
        advert("somethingUnknown");
        wait(1);
        EXPECT_TRUE(timer.isRunning()) << shown;
        advert(dismissed);
        wait(1);
        EXPECT_FALSE(timer.isRunning()) << dismissed;
    }
}

TEST_F(AdvertEventsTest, ATouchThatAnAdvertCutOffIsEndedAtOnceExceptOnAndroid) {
    for (const Device& device : {devices::iphone5, devices::android}) {
        std::vector<Point> releases;
        startOn(device).touchEndedHandler = [&](Point point) { releases.push_back(point); };
        down({10, 10});
        advert("interstitialDidDismiss");
        EXPECT_EQ(env().isGlobalTouchIntercepted, env().isAndroid);
        // The early release is reported at the canvas centre, not at {10, 10} where the finger
        // went down.
        EXPECT_EQ(releases, env().isAndroid ? std::vector<Point>{} : std::vector{env().canvasCenter});

        up();
        // One release on either platform: on the iPhone the early one, to which lifting the finger
        // adds nothing, and on Android the lift itself.
        EXPECT_EQ(releases.size(), 1);
        advert("interstitialDidDismiss");
        // With no finger down there is nothing to end, and the dismissal leaves touches
        // intercepted on both platforms.
        EXPECT_TRUE(env().isGlobalTouchIntercepted);
    }
}

TEST_F(AdvertEventsTest, OnlyACompletedVideoIsRewardedAndOnlyOnce) {
    for (const Device& device : {devices::iphone5, devices::android}) {
        startOn(device);
        adverts().showRewardedVideo();
        wait(4);
        EXPECT_EQ(rewards, 1);

        // None of these events says that a video was completed, so the count stays at the one
        // earned above.
        for (const char* event :
             {"interstitialDidShow", "interstitialDidDismiss", "rewardedVideoDidShow", "rewardedVideoDidDismiss"}) {
            advert(event);
            wait(0.5);
        }
        EXPECT_EQ(rewards, 1);
    }
}

TEST_F(AdvertEventsTest, AFailedVideoIsAwaitedForFiveSecondsAfterTheNewestFailure) {
    startOn(devices::iphone5);
    advert("rewardedVideoShowFail");
    wait(3);
    EXPECT_TRUE(shows(waitPopup));
    advert("rewardedVideoShowFail");
    // The second failure comes 3 s into the first wait. Had it not restarted the time, the alert
    // would come about 2 s later instead of 5.1.
    EXPECT_NEAR(waitUntil([this] { return alert().has_value(); }), 5.1, 0.04);
    EXPECT_EQ(alert()->message, "Rewarded Ads is currently unavailable.");
    answer("Cancel");
    wait(0.2);
    EXPECT_FALSE(shows(waitPopup));

    startOn(devices::android);
    advert("rewardedVideoShowFail");
    // On Android the wait ends in another advert where the iPhone shows an alert.
    EXPECT_NEAR(waitUntil([this] { return showsAdvert(); }), 5.1, 0.04);
    EXPECT_FALSE(alert());
}

TEST_F(AdvertEventsTest, AVideoThatLoadsInTimeIsShownUnlessTheWaitWasClosed) {
    for (const bool closed : {false, true}) {
        startOn(devices::iphone5);
        advert("rewardedVideoShowFail");
        wait(1);
        if (closed) tap(waitPopup);
        wait(1);
        advert("rewardedVideoDidLoad");
        // Long enough for the video to play out, and for a five-second limit that was wrongly left
        // running to raise its alert.
        wait(10);
        EXPECT_EQ(rewards, closed ? 0 : 1);
        EXPECT_FALSE(shows(waitPopup));
        EXPECT_FALSE(alert());
    }
}

TEST_F(AdvertEventsTest, WithoutATopLayerFailureAndLoadDoNothing) {
    startOn(devices::android);
    advert("rewardedVideoShowFail");
    director().replaceScene(make<PlainScene>(), 1);
    // The first pass falls within the one-second scene change, the second after it, when the plain
    // scene is up without a layer.
    for (int phase = 0; phase < 2; ++phase) {
        step();
        for (const char* event : {"rewardedVideoShowFail", "rewardedVideoDidLoad", "rewardedVideoDidDismiss"})
            advert(event);
        wait(1);
        EXPECT_FALSE(showsAdvert());
        EXPECT_FALSE(shows(waitPopup));
    }
}

}  // namespace
}  // namespace zorvanta
