#pragma once

#include <optional>
#include <string>

#include "app/AdvertEvents.hpp"
#include "app/GameOptions.hpp"
#include "core/ConfigCSV.hpp"
#include "core/Scene.hpp"
#include "shell/ResumeCover.hpp"
#include "shell/ShellState.hpp"

namespace zorvanta {

class AdsPopupManager;

/// Sets the game up, starts its first scene, and follows the application's life cycle.
class GameApplicationManager {
public:
    /// Runs every start-up step. `adManager` is null where its substitute is in use. Throws without resources.
    explicit GameApplicationManager(AdsPopupManager* adManager);

    void startGame(const GameOptions& options);
    /// Reaches the running scene if that is a `Scene`.
    void eventHandler(EventType type, const std::string& name);

    void onApplicationDidFinishLaunching();
    void onApplicationDidEnterBackground();
    void onApplicationWillEnterForeground();

    /// Covers the running scene while an advert is asked for. Skipped when the scene has no top layer.
    void createResumeLoading(AdType adType);
    /// Null unless it is up.
    ResumeCover* resumeCover() const { return resumeCover_.get(); }

    ShellState shell;
    /// Android only: a full-screen advert was shown since the game last came to the foreground.
    bool interstitialAdsShown = false;

private:
    void initStudio();
    void initResolutionSize();
    void initPAK();
    void initConfig();
    void initPreload();
    void initSoundMute();
    void initAdvertisement(AdsPopupManager& manager);
    void initGlobalThings();

    /// Empty when the configuration has no such value.
    std::string setting(const char* key) const;

    std::optional<ConfigCSV> cfg_;  ///< absent on Android
    AdvertEvents advertEvents_{*this};
    std::shared_ptr<Texture> popBG_;  ///< the resume cover's picture
    Weak<ResumeCover> resumeCover_;
};

}  // namespace zorvanta
