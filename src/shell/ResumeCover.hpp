#pragma once

#include "core/Routes.hpp"
#include "layers/SpriteLayer.hpp"

namespace zorvanta {

/// Hides the scene and takes every touch while an advert is asked for on a return to the game. It removes itself
/// once the advert has shown, after asking twice in vain, or when its scene is left.
class ResumeCover : public SpriteLayer {
public:
    /// Takes over from `earlier`, if that one is still up.
    ResumeCover(const std::shared_ptr<Texture>& picture, AdType adType, ResumeCover* earlier);

    void onAdvertEvent(const std::string& event);
    bool onTouch(TouchPhase /*phase*/, Point /*point*/) override { return true; }

protected:
    void onEnter() override;
    void onExitTransitionStart() override { removeFromParent(); }

private:
    void putUp();
    void check();
    void giveUp();
    void restoreBanner();

    AdType adType_;
    int checks_ = 0;
    bool hidBanner_ = false;
    bool adHadShown_ = false;
};

}  // namespace zorvanta
