#pragma once

#include <string_view>

#include "core/Scene.hpp"
#include "platform/Log.hpp"

namespace zorvanta {

/// A scene that writes each of its comings and goings to the log.
class LoggedScene : public Scene {
protected:
    explicit LoggedScene(const char* logName) : logName_(logName) {}

    void onEnter() override { log("onEnter"); }
    void onEnterTransitionFinish() override { log("onEnterTransitionFinish"); }
    void onExitTransitionStart() override { log("onExitTransitionStart"); }
    void onExit() override { log("onExit"); }
    void onCleanup() override { log("onCleanup"); }

private:
    void log(std::string_view event) const { cclog("***********************  %s %s", logName_, event); }

    const char* logName_;
};

}  // namespace zorvanta
