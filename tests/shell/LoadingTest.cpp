/*
 * Drives the loading scene between two others and measures how long it stays: without an advert,
 * with one, with one that does not show, and with events that come early. The helper load() gives
 * it a next scene that counts how often it is built, and returns once the loading scene is up, so
 * the measured times start there. The last test checks the layout on several devices.
 */
#include "native/Adverts.hpp"
#include "platform/Files.hpp"
#include "platform/Log.hpp"
#include "support/GameTest.hpp"

namespace zorvanta {
namespace {

class LoadingTest : public GameTest {
protected:
    void load(AdType adType, Resources preload = {}) {
        const auto next = [this] {
            ++scenesBuilt;
            auto scene = make<PlainScene>();
            scene->name = "next";
            return scene;
        };
        goThroughLoading({.nextScene = next, .adType = adType, .preload = std::move(preload)});
        waitForScene("loading");
    }

    /// Without unit ids, no advert ever shows.
    void startWithoutAdverts() {
        // The empty file has to be in place before the game starts.
        putFile("app.csv", "");
        start({.device = devices::iphone5});
    }

    static auto requests() {
        // Counts whole log lines, so the text must agree with the logged one to the last
        // character, stars and spaces included.
        return std::ranges::count(Log::current().lines(), "************************   showFullScreenAds");
    }

    int scenesBuilt = 0;
};

TEST_F(LoadingTest, WithoutAnAdvertItPreloadsAndLeavesWithinASecond) {
    // Two ways to get no advert: none is asked for, or one is asked for on the desktop.
    for (const auto& [device, adType] :
         {std::pair{devices::android, AdType::none}, {devices::desktop, AdType::interstitial}}) {
        start({.device = device});
        scenesBuilt = 0;
        adverts().showBannerAd();
        load(adType, {.images = {"home/play.png"}});
        EXPECT_FALSE(showsBanner());
        EXPECT_NEAR(waitForScene("next"), 0.9, 0.05);
        EXPECT_TRUE(logged("loaded 1 images, 0 sounds and 0 musics"));
        // Waiting on shows that the next scene is not built a second time.
        wait(2);
        EXPECT_EQ(scenesBuilt, 1);
    }
}

TEST_F(LoadingTest, ItAsksForTheAdvertAfterASecondAndLeavesWhenThatHasGone) {
    start();
    for (const AdType adType : {AdType::interstitial, AdType::crossPromote}) {
        load(adType);
        EXPECT_NEAR(waitUntil([this] { return showsAdvert(); }), 0.8, 0.04);
        waitUntil([this] { return !showsAdvert(); });
        // The end of the advert does not switch scenes at once; the change follows about half a
        // second later.
        EXPECT_EQ(scene(), "loading");
        EXPECT_NEAR(waitForScene("next"), 0.57, 0.07);
    }
}

TEST_F(LoadingTest, AnAdvertThatNeverShowsCostsTwoRuns) {
    startWithoutAdverts();
    load(AdType::interstitial);
    // With no answer from an advert, the scene is left after 6.7 seconds and two requests.
    EXPECT_NEAR(waitForScene("next"), 6.2 + 0.5, 0.05);
    EXPECT_EQ(requests(), 2);
}

TEST_F(LoadingTest, AnEarlyAdvertIsRememberedUntilThePreloadIsDone) {
    startWithoutAdverts();
    load(AdType::interstitial);
    // Both events arrive while the loading has just begun. They must neither be lost nor shorten
    // it, so it takes the same 0.9 seconds as without an advert.
    advert("interstitialDidShow");
    advert("interstitialDidDismiss");
    EXPECT_NEAR(waitForScene("next"), 0.9, 0.05);
}

TEST_F(LoadingTest, LeftEarlyItDoesNotStartOver) {
    startWithoutAdverts();
    load(AdType::interstitial);
    show(make<PlainScene>());
    // Eight seconds outlast the 6.7 that a full wait takes, so a second request or a built scene
    // would have shown up by now.
    wait(8);
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(scenesBuilt, 0);
}

TEST_F(LoadingTest, ThePictureFillsEveryScreenAndTheBarLiesInItsFrame) {
    struct Case {
        Device device;
        std::string folder;
        Point frame;
    };
    // Each case gives the expected corner of one picture; the other must share its centre,
    // whatever the device or orientation.
    for (const auto& [device, folder, frame] : {Case{devices::iphone4, "portrait", {134, 133}},
                                                {devices::android, "portrait", {137, 206}},
                                                {devices::ipad, "portrait", {197, 146}},
                                                {landscape(devices::iphone4), "landscape", {297, 6}},
                                                {landscape(devices::ipad), "landscape", {332, 19}}}) {
        start({.device = device});
        load(AdType::interstitial);
        wait(0.5);
        // The first picture in the list has to cover the visible area exactly.
        EXPECT_EQ(pictures().front().box, Rect::at({}, device.visibleSize));
        const Rect shown = box("loadings/TRW/" + folder + "/2.png");
        EXPECT_THAT(shown.origin(), isNear(frame));
        EXPECT_THAT(box("loadings/TRW/" + folder + "/1.png").center(), isNear(shown.center()));
        EXPECT_THAT(files().missing(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace zorvanta
