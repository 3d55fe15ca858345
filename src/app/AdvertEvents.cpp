/*
 * Sorts the advert manager's events by name and turns them into pausing, resuming and rewarding. A
 * show event pauses the game; a dismissal resumes it and then repairs the touch state. The reward
 * takes two paths: on Android the completion is only noted and paid at the next dismissal,
 * elsewhere the video handler is called at once. Load and failure events go on to videoWait_, and
 * events that match nothing are just logged.
 */
#include "app/AdvertEvents.hpp"

#include <array>

#include "app/GameApplicationManager.hpp"
#include "app/TopLayer.hpp"
#include "native/Utils.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

constexpr std::array showEvents{"interstitialDidShow", "rewardedVideoDidShow", "newsblastDidShow",
                                "willPresentModalViewForBanner"};
constexpr std::array dismissEvents{"interstitialDidDismiss", "rewardedVideoDidDismiss", "newsblastDidClickOK",
                                   "newsblastDidClickCancel", "didDismissModalViewForBanner"};

bool isAmong(const auto& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

/// On Android a dismissal may come from outside the game's thread, so there the repair waits for the next touch.
void repairTouch() {
    Layer* root = topLayer();
    // The touch is ended directly only if the root layer is its parent's sole child and has a
    // touch under way. In all other cases, including no root layer, the global flag is set
    // instead.
    if (!env().isAndroid && root != nullptr && root->parent()->children().size() == 1 && root->touchHasBegan()) {
        cclog("++++++ touchEnded sent after interstitial ads / news blast dismissed ++++++");
        root->onTouch(TouchPhase::ended, env().canvasSize.center());
    } else {
        cclog("++++++ global touch intercepted flag set after interstitial ads / news blast dismissed ++++++");
        env().isGlobalTouchIntercepted = true;
    }
}

}  // namespace

void AdvertEvents::handle(const std::string& event) {
    cclog("++++++ AdsPopupManager event: %s ++++++", event);
    if (isAmong(showEvents, event)) {
        onShown(event);
    } else if (isAmong(dismissEvents, event)) {
        onDismissed(event);
    } else if (event == "rewardedVideoDidClickAdUnitID") {
        // Despite its name, this event is taken to mean that the video was watched to its end.
        onVideoCompleted();
    } else if (event == "rewardedVideoShowFail") {
        cclog("the failure of a rewarded video has reached the game");
        videoWait_.onShowFailed();
    } else if (event == "rewardedVideoDidLoad") {
        videoWait_.onLoaded();
    }
}

void AdvertEvents::onShown(const std::string& event) {
    app_.eventHandler(EventType::advertisement, event);
    if (ResumeCover* cover = app_.resumeCover()) cover->onAdvertEvent(event);
    if (env().isAndroid) {
        app_.interstitialAdsShown = true;
    } else {
        cclog("************************************    pauseGame");
    }
    Utils::pauseGame();
}

void AdvertEvents::onDismissed(const std::string& event) {
    if (ResumeCover* cover = app_.resumeCover()) cover->onAdvertEvent(event);
    if (env().isAndroid) {
        payAndroidReward();
    } else {
        cclog("************************************    resumeGame");
    }
    Utils::resumeGame();
    repairTouch();
}

void AdvertEvents::onVideoCompleted() {
    cclog("the completion of a rewarded video has reached the game");
    if (env().isAndroid) {
        // The flag has to be set before the dismissal arrives, as payAndroidReward reads it there;
        // set later, it would count for the next dismissal.
        isShowRewardAD_ = true;
    } else {
        env().videoHandler(true);
    }
}

void AdvertEvents::payAndroidReward() {
    // Reading the flag also clears it, so one video is rewarded once. This runs at every Android
    // dismissal, so after an advert without a completed video the handler receives false.
    const bool watched = std::exchange(isShowRewardAD_, false);
    // The handler is looked up when the 0.2 s are over, not now. Without a running scene it is not
    // called.
    if (Node* scene = director().runningScene()) scene->after(0.2, [watched] { env().videoHandler(watched); });
}

}  // namespace zorvanta
