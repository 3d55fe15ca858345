#pragma once

#include <string>

#include "app/VideoWait.hpp"

namespace zorvanta {

class GameApplicationManager;

/// Receives the advert manager's events: the game stands still while an advert covers it, a touch that the advert
/// cut off is ended afterwards, and a video that was watched to its end is rewarded.
class AdvertEvents {
public:
    explicit AdvertEvents(GameApplicationManager& app) : app_(app) {}

    void handle(const std::string& event);

private:
    void onShown(const std::string& event);
    void onDismissed(const std::string& event);
    void onVideoCompleted();
    void payAndroidReward();

    GameApplicationManager& app_;
    VideoWait videoWait_;
    /// Android only: the video on screen has been watched to its end.
    bool isShowRewardAD_ = false;
};

}  // namespace zorvanta
