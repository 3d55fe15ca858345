/*
 * Supplies the default actions of a menu's buttons: changing scenes, folding the menu, muting and
 * opening popups. The scene changes go through goThroughLoading and do nothing when the menu has
 * no function to create the scene. Only the way home asks first, through confirmLeaving.
 */
#include "ui/MenuActions.hpp"

#include "engine/Stage.hpp"
#include "ui/MenuLayer.hpp"
#include "ui/PhotoPopup.hpp"
#include "ui/RateUsPopup.hpp"

namespace zorvanta {
namespace menuActions {

void goForward(MenuLayer& menu) {
    if (menu.nextSceneCreateFunc) goThroughLoading({.nextScene = menu.nextSceneCreateFunc});
}

void goBackward(MenuLayer& menu) {
    if (menu.previousSceneCreateFunc) goThroughLoading({.nextScene = menu.previousSceneCreateFunc});
}

void toggleMenu(MenuLayer& menu) { menu.isExpanded() ? menu.closeMenu(true) : menu.expandMenu(true); }

void toggleSound(MenuLayer& menu) {
    // The setting flips first, so the button below shows the new state.
    env().soundMute(!env().isSoundMute());
    if (ButtonLayer* button = menu.button(MenuButton::sound)) {
        button->setState(env().isSoundMute() ? "selected" : "normal");
    }
}

void takeScreenshot(MenuLayer& menu) {
    if (menu.screenshotLayer) menu.showPopup(photoPopupOf(*menu.screenshotLayer));
}

void rateUs(MenuLayer& menu) { menu.showPopup(createRateUs); }

void goHome(MenuLayer& menu) {
    if (!menu.homeSceneCreateFunc) return;
    confirmLeaving(menu, "Are you sure you want to return to the main menu? Your current progress will be lost.",
                   [&menu] {
                       // The waiting scenes are dropped before the home scene is loaded. A
                       // sceneStackDepth of 3 passes 2.
                       director().dropWaitingScenes(menu.sceneStackDepth - 1);
                       goThroughLoading({.nextScene = menu.homeSceneCreateFunc, .adType = AdType::interstitial});
                   });
}

}  // namespace menuActions

void confirmLeaving(Node& asker, const std::string& question, const Callback& leave) {
    askToConfirm(asker, question, [&asker, leave] { asker.after(0.2, leave); });
}

}  // namespace zorvanta
