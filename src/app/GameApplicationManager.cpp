/*
 * Prepares everything the first scene relies on, then starts that scene and reacts as the
 * application leaves and regains the foreground. The constructor runs the set-up in a fixed order,
 * because later steps read what earlier ones have put into the environment, the search path and
 * the configuration. Coming back to the foreground covers the running scene while an advert is
 * asked for.
 */
#include "app/GameApplicationManager.hpp"

#include "app/TopLayer.hpp"
#include "core/Preload.hpp"
#include "core/RoundProgress.hpp"
#include "engine/Stage.hpp"
#include "native/AdsPopupManager.hpp"
#include "native/Analytics.hpp"
#include "native/Utils.hpp"
#include "platform/Files.hpp"
#include "shell/MapData.hpp"

namespace zorvanta {
namespace {

// A factory in the options wins over a round number, and a number out of range falls back to home.
Ptr<PlainScene> firstScene(const GameOptions& options) {
    if (options.firstScene) return options.firstScene();
    return options.round >= 1 && options.round <= roundNumber ? routes().round(options.round) : routes().home();
}

const char* searchPath() {
    if (env().isAndroid) return "assets/assets/iPhone";
    return Utils::isFileExist("assets.pak") ? "iPhone" : "assets/iPhone";
}

}  // namespace

// The order matters: the resources must be found before the configuration and the preload read
// them, the configuration must be open before the adverts ask for their settings, and the studio
// must be known before the cover's picture is loaded.
GameApplicationManager::GameApplicationManager(AdsPopupManager* adManager) {
    initStudio();
    initResolutionSize();
    initPAK();
    initConfig();
    initPreload();
    initSoundMute();
    if (adManager != nullptr) initAdvertisement(*adManager);
    initGlobalThings();
}

void GameApplicationManager::startGame(const GameOptions& options) { director().replaceScene(firstScene(options)); }

void GameApplicationManager::eventHandler(EventType type, const std::string& name) {
    if (auto* scene = dynamic_cast<Scene*>(director().runningScene())) scene->eventHandler(type, name);
}

void GameApplicationManager::onApplicationDidFinishLaunching() {
    if (env().isAndroid || env().isDesktopPlayer) return;
    analytics::startSession(setting("flurry key"));
    analytics::startTracker(setting("google analytics key"));
}

void GameApplicationManager::onApplicationDidEnterBackground() { env().isBackground = true; }

void GameApplicationManager::onApplicationWillEnterForeground() {
    env().isBackground = false;
    // Coming back from a full-screen advert on Android brings no cover. The exchange uses the flag
    // up, so the next return gets one again.
    if (env().isAndroid && std::exchange(interstitialAdsShown, false)) return;
    createResumeLoading(AdType::interstitial);
}

void GameApplicationManager::createResumeLoading(AdType adType) {
    if (Layer* layer = topLayer()) {
        // The arguments are evaluated before the assignment, so the new cover is handed the one
        // that was up before it, or null.
        resumeCover_ = layer->addChild(make<ResumeCover>(popBG_, adType, resumeCover()), 2000000, 5000);
    }
}

void GameApplicationManager::initStudio() { env().studio = "TRW"; }

void GameApplicationManager::initResolutionSize() {
    // The sizes are for portrait; landscape swaps them, so that 640 by 960 becomes 960 by 640.
    auto design = iOSValue<Size>({640, 960}, {640, 1136}, {768, 1024});
    if (env().isOrientationLandscape) std::swap(design.width, design.height);
    env().setDesignResolutionSize(design);
}

void GameApplicationManager::initPAK() {
    files().addSearchPath(searchPath());
    if (!files().hasResources()) {
        throw std::runtime_error(formatted("cannot find the resource folder \"%s\"", searchPath()));
    }
}

void GameApplicationManager::initConfig() {
    if (env().isAndroid) return;
    cfg_.emplace("app.csv");
    env().appStoreID = setting("appstore id");
}

void GameApplicationManager::initPreload() {
    loadResources(preload::global);
    loadResources(preload::home);
}

void GameApplicationManager::initSoundMute() { env().soundMute(false); }

void GameApplicationManager::initAdvertisement(AdsPopupManager& manager) {
    if (!env().isAndroid) {
        manager.configNormalAds(setting("banner ad"), setting("interstitial ad"));
        manager.configCrossPromote(setting("interstitial cp"));
        manager.configAdsForRewardedVideo(setting("rewarded video appid"), setting("rewarded video"));
    }
    // Registered ahead of the preload, so that an event it raises finds its handler. The callback
    // keeps `this`, so this object must not move or go away while events can still arrive.
    manager.registerScriptCallback([this](const std::string& event) { advertEvents_.handle(event); });
    manager.setBannerAdPosition(BannerPosition::top);
    manager.preloadAllAds();
}

void GameApplicationManager::initGlobalThings() {
    popBG_ = textures().addImage(formatted("menu/launch/%s/%s.png", env().studio, iOSValue("i4", "i5", "ipad")));
    shell.player = createMapPlayer();
}

std::string GameApplicationManager::setting(const char* key) const {
    return cfg_ ? cfg_->string(key).value_or("") : "";
}

}  // namespace zorvanta
