/*
 * Surrounds the map with its menu and more-games button, and asks before progress is given up. A
 * yes leads to goHome or to resetJourney, which the derived layer supplies. Two flags in
 * ShellState let the tune run on between home and map: playMusic uses up fromHome, and stopMusic
 * obeys fromMapToHome.
 */
#include "shell/MapFrame.hpp"

#include "core/Routes.hpp"
#include "engine/Stage.hpp"
#include "layers/Sounds.hpp"
#include "platform/Audio.hpp"
#include "ui/Menus.hpp"
#include "ui/MoreGamesUI.hpp"
#include "ui/RateUsPopup.hpp"

namespace zorvanta {

MapFrame::MapFrame(ShellState& shell) : shell_(shell) {
    enableTouchDispatching(true);
    enableKeypadHandling(true);
    env().defaultTouchSound = sounds::menuClick;
    addMenuLayer();
    addMoreGameLayer();
}

void MapFrame::addMenuLayer() {
    auto& menu = addResponder(createMapMenu(), {.z = 200, .touch = 1000});
    menu.setPosition(menu.position() + Point{0, iOSValue(-10, -10, 0)});
    menu.onHome = [this](MenuLayer&) { askToGoHome(); };
    menu.onReset = [this](MenuLayer&) { askToReset(); };
    menu.onRateUs = [this](MenuLayer&) { showPopup(createRateUs, *this, Banner::leave); };
}

void MapFrame::addMoreGameLayer() {
    auto button = MoreGamesUI::createButton(env().moreGamesData, Banner::leave);
    button->setAnchor({0, 0});
    button->setPosition({20, iOSValue(4, 4, 20)});
    addResponder(std::move(button), {.z = 200, .touch = 100});
}

void MapFrame::askToGoHome() {
    confirmLeaving(*this, "Are you sure you want to return to the home? Your current progress will be lost.",
                   [this] { goHome(); });
}

void MapFrame::goHome() {
    // A round that has just opened wins, and must not inherit the tune.
    if (director().isChangingScene()) return;
    // Set before the map is left, because stopMusic reads it on the way out.
    shell_.fromMapToHome = true;
    goThroughLoading({.nextScene = routes().home, .adType = AdType::interstitial});
}

void MapFrame::askToReset() {
    askToConfirm(*this, "Do you want to start the journey from the very beginning?", [this] { resetJourney(); });
}

void MapFrame::playMusic() {
    // The flag counts for one call only: if set, it leaves the running tune alone and is cleared,
    // so that the next call starts the music.
    if (!std::exchange(shell_.fromHome, false)) audio().playMusic(journeyMusic);
}

void MapFrame::stopMusic() {
    if (!shell_.fromMapToHome) audio().stopMusic();
}

}  // namespace zorvanta
