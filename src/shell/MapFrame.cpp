#include "shell/MapFrame.hpp"

#include "core/Routes.hpp"
#include "engine/Stage.hpp"
#include "layers/Sounds.hpp"
#include "native/Utils.hpp"
#include "platform/Audio.hpp"
#include "ui/RateUsPopup.hpp"

namespace zorvanta {

MapFrame::MapFrame(ShellState& shell) : shell_(shell) {
    enableTouchDispatching(true);
    enableKeypadHandling(true);
    env().defaultTouchSound = sounds::menuClick;
    addMenuLayer();
    addMoreGameLayer();
}

void MapFrame::addMenuLayer() {}

void MapFrame::addMoreGameLayer() {}

void MapFrame::askToGoHome() {
    utils().startAlertView("", "Are you sure you want to return to the home? Your current progress will be lost.",
                           "Yes", "Cancel", *this, [this](AlertAnswer answer) {
                               if (answer == AlertAnswer::yes) after(0.2, [this] { goHome(); });
                           });
}

void MapFrame::goHome() {
    // A round that has just opened wins, and must not inherit the tune.
    if (director().isChangingScene()) return;
    shell_.fromMapToHome = true;
    goThroughLoading({.nextScene = routes().home, .adType = AdType::interstitial});
}

void MapFrame::askToReset() {
    utils().startAlertView("", "Do you want to start the journey from the very beginning?", "Yes", "Cancel", *this,
                           [this](AlertAnswer answer) {
                               if (answer == AlertAnswer::yes) resetJourney();
                           });
}

void MapFrame::playMusic() {
    if (!std::exchange(shell_.fromHome, false)) audio().playMusic(journeyMusic);
}

void MapFrame::stopMusic() {
    if (!shell_.fromMapToHome) audio().stopMusic();
}

}  // namespace zorvanta
