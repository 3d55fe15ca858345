/*
 * Bridges two scenes: it frees memory, preloads resources, may request an advert, then fades out
 * and goes on. The scene hears the advert event and sets `adHadShown`; the counter's ticks check
 * it together with `loadResourcesDone_` and leave once both allow it. If a run of the counter ends
 * first, the advert is requested again, and the end of a second run leaves anyway. `hadDone_`
 * keeps the departure from starting twice.
 */
#include "shell/LoadingScene.hpp"

#include <array>

#include "engine/Stage.hpp"
#include "layers/Layout.hpp"
#include "native/Adverts.hpp"
#include "platform/Audio.hpp"
#include "platform/Log.hpp"
#include "platform/Memory.hpp"
#include "shell/FullScreenAdvert.hpp"

namespace zorvanta {
namespace {

constexpr CounterOptions waitingTime{.timeCount = 30, .tickStep = 0.1};

struct FramePlace {
    bool landscape;
    std::string_view studio;
    Point iphone4;
    Point iphone5;
    Point ipad;
};

constexpr std::array<FramePlace, 6> framePlaces{{
    {true, "OLV", {232, 60}, {320, 61}, {264, 108}},
    {true, "NEP", {230, 160}, {310, 140}, {260, 160}},
    {true, "TRW", {297, 6}, {390, 5}, {332, 19}},
    {false, "OLV", {72, 72}, {72, 87}, {136, 99}},
    {false, "NEP", {60, 200}, {60, 300}, {125, 200}},
    {false, "TRW", {134, 133}, {137, 206}, {197, 146}},
}};

// The row for the current orientation and studio supplies the place for the device: the third row
// on an iPad gives (332, 19). Without a matching row the result is a default point.
Point frameCorner() {
    for (const FramePlace& place : framePlaces) {
        if (place.landscape == env().isOrientationLandscape && place.studio == env().studio) {
            return iOSValue<Point>(place.iphone4, place.iphone5, place.ipad);
        }
    }
    return {};
}

std::string picture(const std::string& name) {
    return formatted("loadings/%s/%s/%s.png", env().studio, env().isOrientationLandscape ? "landscape" : "portrait",
                     name);
}

}  // namespace

void LoadingScene::eventHandler(EventType type, const std::string& name) {
    // Other events are ignored. This one just sets the flag, and a later tick acts on it.
    if (type != EventType::advertisement || name != "interstitialDidShow") return;
    cclog("*****************************************   change adHadShown");
    loading_.adHadShown = true;
}

Loading::Loading(LoadingArgs args)
    : args_(std::move(args)),
      background_(
          layout(SpriteEntry{.image = picture(iOSValue("640x960", "640x1136", "768x1024")), .z = 100, .tag = 100})),
      progressBg_(layout(SpriteEntry{.image = picture("2"), .at = frameCorner(), .z = 200, .tag = 200})),
      progress_(progressBg_.addChild(make<ProgressBar>(picture("1"), FillDirection::leftToRight), 100, 100)),
      timeCounter_(addChild(make<Counter>(waitingTime), 150, 150)) {
    // With no advert to wait for, `onTick` leaves as soon as the preload is done.
    if (env().isDesktopPlayer) args_.adType = AdType::none;
    progress_.setPosition(progressBg_.contentSize().center());
    timeCounter_.tickCallback = [this] { onTick(); };
    timeCounter_.tickOverCallback = [this] { onRunOver(); };
}

void Loading::onEnter() {
    adverts().hideBannerAd();
    showFullScreenAds();
}

void Loading::onEnterTransitionFinish() {
    timeCounter_.openCounter();
    after(0.3, [this] { preload(); });
    // The bar fills on its own schedule and does not follow the preload.
    progress_.runAction(progress_.progressFromTo(1, 0, 100));
}

void Loading::onExit() {
    // Closing reports a run as over, which must not start another when the scene leaves early.
    hadDone_ = true;
    timeCounter_.closeCounter();
}

void Loading::showFullScreenAds() {
    cclog("************************   showFullScreenAds");
    after(1, [this] { requestAdvert(args_.adType); });
}

void Loading::preload() {
    // Clearing comes before loading, which keeps the memory peak down; done afterwards, it could
    // throw out textures just loaded that no sprite uses yet.
    textures().removeUnusedTextures();
    audio().releaseIdleEffects();
    releaseFreedMemory();
    loadResources(args_.preload);
    // A tick falls on this very step, and it is the next one that may leave.
    after(0, [this] { loadResourcesDone_ = true; });
}

void Loading::onTick() {
    cclog("1");
    if (loadResourcesDone_ && (args_.adType == AdType::none || adHadShown)) gotoNextScene();
}

void Loading::onRunOver() {
    cclog("***************************    tickOverCallback");
    if (hadDone_) return;
    // This is false the first time, so the wait lasts two runs of the counter at most.
    if (std::exchange(hadRetried_, true)) {
        gotoNextScene();
    } else {
        showFullScreenAds();
        timeCounter_.openCounter();
    }
}

void Loading::gotoNextScene() {
    // The flag is set at once, since ticks may go on during the half-second fade and would start
    // it again.
    if (std::exchange(hadDone_, true)) return;
    progressBg_.setVisible(false);
    background_.runAction(sequence(fadeOut(0.5), call([this] { goTo(args_.nextScene, Transition::direct); })));
}

}  // namespace zorvanta
