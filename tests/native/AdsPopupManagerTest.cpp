/*
 * Checks the adverts that the host shows over the game: cards, videos and the banner. A callback
 * records the event names in order, and a touch pad below shows which touches still reach the
 * game. The tests cover how long an advert stays, how it is closed, the order of events on two
 * platforms, and what happens when a unit has nothing to show.
 */
#include "app/Game.hpp"
#include "native/AdsPopupManager.hpp"
#include "support/GameTest.hpp"
#include "support/TouchPad.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

class AdsPopupManagerTest : public GameTest {
protected:
    // The callback is registered with the ad manager of the game just started, so this has to
    // follow start(). Clearing the list lets one test listen on several devices in turn.
    void listenOn(const Device& device) {
        start({.device = device});
        events.clear();
        game().adManager()->registerScriptCallback([this](const std::string& event) { events.push_back(event); });
    }
    Seconds timeOnScreen() {
        return waitUntil([this] { return !showsAdvert(); });
    }

    std::vector<std::string> events;
};

TEST_F(AdsPopupManagerTest, ACardComesOnceCancelsTheFingerAndGoesByItself) {
    listenOn(devices::iphone5);
    auto& pad = add(make<TouchPad>());
    // The finger is already down when the card is asked for, so the pad has an open touch that the
    // card must cancel.
    down({100, 100});
    adverts().showInterstitial();
    // A second request before the first card is up. Even after 5 more seconds just one card has
    // been shown and dismissed.
    adverts().showInterstitialCrossPromote();
    EXPECT_THAT(events, IsEmpty());

    up();
    EXPECT_THAT(events, ElementsAre("interstitialDidShow"));
    // The step run by up() already counts towards the 1.5 s of the card.
    EXPECT_NEAR(timeOnScreen(), 1.5 - stepTime, 0.001);
    wait(5);
    EXPECT_THAT(events, ElementsAre("interstitialDidShow", "interstitialDidDismiss"));
    // The pad gets a cancel and no end, although the finger was really lifted.
    EXPECT_THAT(pad.phases, ElementsAre(began, cancelled));
}

TEST_F(AdsPopupManagerTest, ATapOrTheBackKeyClosesACard) {
    listenOn(devices::iphone5);
    adverts().showInterstitialCrossPromote();
    tap({100, 100});
    adverts().showNewsBlast();
    // The back key closes this card as the tap closed the other, but the news card reports a
    // cancel where the interstitial reports a dismissal.
    back();
    EXPECT_FALSE(showsAdvert());
    EXPECT_THAT(events, ElementsAre("interstitialDidShow", "interstitialDidDismiss", "newsblastDidShow",
                                    "newsblastDidClickCancel"));
}

TEST_F(AdsPopupManagerTest, AVideoPlaysToItsEndAndEachPlatformHasItsOrderOfEvents) {
    const auto watch = [this](const Device& device) {
        listenOn(device);
        adverts().showRewardedVideo();
        // A tap does not close a video. It still runs its 3 s, of which the tap has used two
        // steps.
        tap({100, 100});
        EXPECT_NEAR(timeOnScreen(), 3 - 2 * stepTime, 0.001);
        return events;
    };
    // On Android the click is reported before the dismissal, on the iPad after it, so code that
    // listens must not rely on one order.
    EXPECT_THAT(watch(devices::android),
                ElementsAre("rewardedVideoDidShow", "rewardedVideoDidClickAdUnitID", "rewardedVideoDidDismiss"));
    EXPECT_THAT(watch(devices::ipad),
                ElementsAre("rewardedVideoDidShow", "rewardedVideoDidDismiss", "rewardedVideoDidClickAdUnitID"));
}

TEST_F(AdsPopupManagerTest, TheBannerLiesAtTheTopOfEverySceneAndTakesNoTouches) {
    listenOn(devices::ipad);
    adverts().showBannerAd();
    // The scene is shown after the banner, which must therefore outlast a change of scene.
    auto& pad = show(make<TouchPad>());
    EXPECT_TRUE(adverts().bannerIsShowing());
    // Heights count from the bottom: 964 + 60 = 1024, the top edge of this screen, and the banner
    // takes its full width.
    EXPECT_EQ(box("host/banner.png"), (Rect{0, 964, 768, 60}));
    tap("host/banner.png");
    EXPECT_THAT(pad.phases, ElementsAre(began, ended));

    adverts().hideBannerAd();
    EXPECT_FALSE(adverts().bannerIsShowing() || shows("host/banner.png"));
}

TEST_F(AdsPopupManagerTest, AUnitWithoutAnIdHasNothingToShow) {
    // Written before the game starts, so that the game comes up with this table, which has no row
    // for the banner or the plain interstitial.
    putFile("app.csv", "key\ninterstitial cp,house\nrewarded video,house\n");
    listenOn(devices::iphone4);
    adverts().showBannerAd();
    adverts().showInterstitial();
    adverts().showRewardedVideo();
    step();
    EXPECT_FALSE(showsBanner() || showsAdvert());
    // Of the three requests just the video reports that it failed. The banner and the interstitial
    // stay silent.
    EXPECT_THAT(events, ElementsAre("rewardedVideoShowFail"));

    // The cross promotion has a row in the table and still appears after the failed requests.
    adverts().showInterstitialCrossPromote();
    EXPECT_TRUE(showsAdvert());
}

}  // namespace
}  // namespace zorvanta
