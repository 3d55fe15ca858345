#pragma once

#include "core/Routes.hpp"
#include "core/Scene.hpp"
#include "engine/ProgressBar.hpp"
#include "layers/Counter.hpp"
#include "layers/SpriteLayer.hpp"

namespace zorvanta {

/// The studio's picture with a filling bar. It preloads, asks for an advert if it was told to, and moves on once
/// both are done, or when it has waited for the advert twice in vain.
class Loading : public Layer {
public:
    explicit Loading(LoadingArgs args);

    bool adHadShown = false;

protected:
    void onEnter() override;
    void onEnterTransitionFinish() override;
    void onExit() override;

private:
    void showFullScreenAds();
    void preload();
    void onTick();
    void onRunOver();
    void gotoNextScene();

    LoadingArgs args_;
    SpriteLayer& background_;
    SpriteLayer& progressBg_;
    ProgressBar& progress_;
    Counter& timeCounter_;
    bool loadResourcesDone_ = false;
    bool hadRetried_ = false;
    bool hadDone_ = false;
};

class LoadingScene : public Scene {
public:
    explicit LoadingScene(LoadingArgs args) : loading_(addChild(make<Loading>(std::move(args)), 100, 100)) {}

    void eventHandler(EventType type, const std::string& name) override;

private:
    Loading& loading_;
};

}  // namespace zorvanta
