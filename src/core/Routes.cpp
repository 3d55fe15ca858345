/*
 * Moves between scenes through the table of routes, with the loading scene in between for all but
 * `goTo`.
 */
#include "core/Routes.hpp"

#include "core/RoundProgress.hpp"
#include "engine/Stage.hpp"

namespace zorvanta {

void goTo(const SceneFactory& scene, Transition transition) {
    // The factory is called after the check, so a second tap during a change builds no scene.
    if (!director().isChangingScene()) director().replaceScene(scene(), transition == Transition::fade ? 0.2 : 0);
}

void goThroughLoading(LoadingArgs args, Transition transition) {
    // Moving from `args` works because `goTo` calls the factory at most once, before it returns.
    goTo([&] { return routes().loading(std::move(args)); }, transition);
}

void returnToMap(int round) {
    goThroughLoading({.nextScene = routes().map, .adType = round % 2 == 1 ? AdType::interstitial : AdType::none});
}

void goOnAfter(int round) {
    if (round == roundNumber) {
        goThroughLoading({.nextScene = routes().show});
    } else {
        returnToMap(round);
    }
}

}  // namespace zorvanta
