/*
 * Takes whole games through start-up, the way to the background and back, and adverts. The outcome
 * is read from outside where possible: from the log, the stored file or the pixels of a
 * screenshot. The three fixture names share one class and only group the tests. Several tests
 * start a new game for each device, so nothing they check may rest on the game before.
 */
#include "app/Game.hpp"
#include "platform/Files.hpp"
#include "platform/UserDefaults.hpp"
#include "support/GameTest.hpp"
#include "support/TouchPad.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum TouchPhase;

using StartUpTest = GameTest;
using LifeCycleTest = GameTest;
using AdvertSubstituteTest = GameTest;

TEST_F(StartUpTest, OnlyIOSStartsAnalyticsAndOnlyAndroidSkipsTheConfiguration) {
    putFile("app.csv", "key\nappstore id,123\nflurry key,SECRET\ngoogle analytics key,SECRET\n");
    for (const Device& device : {devices::android, devices::iphone4, devices::ipad, devices::desktop}) {
        SCOPED_TRACE(testing::PrintToString(device));
        startAtHome({.device = device});
        EXPECT_EQ(scene(), "home");
        EXPECT_EQ(env().appStoreID, env().isAndroid ? "" : "123");
        EXPECT_EQ(logged("analytics"), !env().isAndroid && !env().isDesktopPlayer);
        // The keys stand in the very file that is read at the start, so logging its rows would
        // give them away.
        EXPECT_FALSE(logged("SECRET"));
    }
}

TEST_F(StartUpTest, TheGameStartsWithoutItsConfigurationButNotWithoutResources) {
    removeFile("app.csv");
    startAtHome({.device = devices::ipad});
    EXPECT_EQ(scene(), "home");

    removeFile("");
    EXPECT_THAT([this] { start(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("resource folder")));
}

TEST_F(StartUpTest, AnErrorInTheFirstSceneIsLoggedAndTheGameGoesOn) {
    launch({.platform = {.dataDir = dataDir()},
            .firstScene = []() -> Ptr<PlainScene> { throw std::runtime_error("oops"); }});
    monkey(20);
    // Reached only if the exception stayed inside the game. With no error logged, at(0) throws and
    // fails the test.
    EXPECT_EQ(takeErrors().at(0), "oops");
}

TEST_F(LifeCycleTest, TheBackgroundCancelsTheFingerStoresProgressAndStopsTheClock) {
    start({.device = devices::desktop});
    bool rang = false;
    auto& pad = add(make<TouchPad>());
    // Due after 1 s of game time. The 5 s in the background must not count towards it, and the one
    // after the return must be enough.
    pad.after(1, [&] { rang = true; });
    userDefaults().set("answer", 42);
    down({100, 100});

    background();
    wait(5);
    EXPECT_THAT(pad.phases, ElementsAre(began, cancelled));
    // Reads the file itself, as the value in memory would prove nothing. No flush is asked for
    // here, so going to the background must have written it.
    EXPECT_THAT(files().read(files().writablePath() + UserDefaults::fileName).value(), HasSubstr("42"));
    EXPECT_FALSE(rang);

    foreground();
    wait(1);
    EXPECT_TRUE(rang);
}

TEST_F(LifeCycleTest, EveryReturnBringsOneAdvertHoweverManyCameBefore) {
    const auto advertsOnReturn = [this] {
        background();
        foreground();
        int count = 0;
        for (int i = 0; i < 600; ++i) {
            const bool wasShown = showsAdvert();
            step();
            // Counts only the step on which an advert appears, so one that stays up for many steps
            // counts once.
            if (showsAdvert() && !wasShown) ++count;
        }
        return count;
    };
    for (const Device& device : {devices::android, devices::iphone5}) {
        SCOPED_TRACE(testing::PrintToString(device));
        startAtHome({.device = device});
        // Elements in braces are evaluated from left to right, so these are three returns in a row
        // within the same game.
        EXPECT_THAT((std::vector{advertsOnReturn(), advertsOnReturn(), advertsOnReturn()}), ElementsAre(1, 1, 1));
    }
}

TEST_F(LifeCycleTest, OnAndroidAnAdvertHasAScreenOfItsOwnFromWhichTheReturnIsNotCovered) {
    start({.device = devices::android});
    show(make<Layer>());
    userDefaults().set("answer", 42);
    adverts().showInterstitial();
    step();
    // The advert alone puts the game into the background, which also stores the progress, before
    // the player has left at all.
    EXPECT_TRUE(env().isBackground);
    EXPECT_THAT(files().read(files().writablePath() + UserDefaults::fileName).value(), HasSubstr("42"));

    background();
    foreground();
    // Coming back while the advert is still up does not wake the game; that happens once the
    // advert has gone.
    EXPECT_TRUE(showsAdvert() && env().isBackground);
    waitUntil([this] { return !showsAdvert(); });
    EXPECT_FALSE(env().isBackground);
    wait(1);
    // The return that follows an advert brings neither the cover picture nor a further advert.
    EXPECT_FALSE(shows("menu/launch/TRW/i5.png") || showsAdvert());
}

TEST_F(LifeCycleTest, AnAdvertIsAnnouncedToTheSceneAndPausesItUntilItHasGone) {
    struct Listener : Scene {
        void eventHandler(EventType, const std::string& name) override { events.push_back(name); }
        std::vector<std::string> events;
    };
    start();
    auto& listener = show(make<Listener>());
    bool rang = false;
    listener.after(0.5, [&] { rang = true; });

    adverts().showInterstitial();
    // The timer needs half a second of running time but rings after 2 s, so the advert held it up
    // for about 1.5 s.
    EXPECT_NEAR(waitUntil([&] { return rang; }), 2, 0.04);
    // The scene hears of the showing only: the timer has rung by now, and still no dismissal is in
    // the list.
    EXPECT_THAT(listener.events, ElementsAre("interstitialDidShow"));
}

TEST_F(AdvertSubstituteTest, OnTheDesktopTheBannerIsARedBarInASceneWithOneChild) {
    const auto isRedAt = [this](Point point) { return screenshot().at(point) == Rgba{255, 0, 0, 255}; };
    start({.device = devices::desktop});
    auto& layer = show(make<Node>());
    adverts().showBannerAd();
    adverts().showInterstitial();
    // The bar's lower edge lies between y 1035 and 1037, and it reaches across the screen to at
    // least x 639.
    EXPECT_TRUE(isRedAt({1, 1037}) && isRedAt({639, 1135}) && !isRedAt({1, 1035}));
    // The bar is just drawn: the advert manager reports no banner, and the interstitial asked for
    // does not appear.
    EXPECT_FALSE(adverts().bannerIsShowing() || showsAdvert());

    adverts().hideBannerAd();
    EXPECT_FALSE(isRedAt({1, 1100}));
    adverts().showBannerAd();
    EXPECT_TRUE(isRedAt({1, 1100}));
    EXPECT_EQ(layer.children().size(), 1);

    adverts().hideBannerAd();
    // A second child in the scene is enough to keep the bar away.
    add(make<Node>());
    adverts().showBannerAd();
    EXPECT_FALSE(isRedAt({1, 1100}));
}

}  // namespace
}  // namespace zorvanta
