/*
 * Fills a table of scene factories, so that a screen can be asked for by route without knowing its
 * class. Filling it builds no scene: each call makes a new one, names it and hands it to the
 * caller. The home and map factories hold a reference to the shell state, which must therefore be
 * alive whenever they are called.
 */
#include "app/FillRoutes.hpp"

#include <stdexcept>

#include "minigames/maze/MazeGameScene.hpp"
#include "minigames/sorting/SortingRound.hpp"
#include "platform/Format.hpp"
#include "rounds/care/TreatmentScene.hpp"
#include "rounds/dress/DressRound.hpp"
#include "rounds/dress/Round7.hpp"
#include "rounds/round1/Round1.hpp"
#include "rounds/round4/Round4.hpp"
#include "rounds/round5/Round5.hpp"
#include "shell/HomeScene.hpp"
#include "shell/LoadingScene.hpp"
#include "shell/MapScene.hpp"
#include "shell/ShowLayer.hpp"

namespace zorvanta {
namespace {

Ptr<PlainScene> named(std::string name, Ptr<PlainScene> scene) {
    scene->name = std::move(name);
    return scene;
}

// Rounds 3 and 7 need a plain scene around them, while the others come as scenes already. A number
// outside 1 to 7 throws when the route is called, not when the table is filled.
Ptr<PlainScene> roundScene(int round) {
    switch (round) {
        case 1: return createTreatmentScene(configLv1());
        case 2: return make<MazeGameScene>(townMaze());
        case 3: return make<PlainScene>(make<SortingRound>(marketSorting()));
        case 4: return createTreatmentScene(configLv4());
        case 5: return createTreatmentScene(configLv5());
        case 6: return make<MazeGameScene>(gardenMaze());
        case 7: return make<PlainScene>(make<DressRound>(configLv7()));
        default: throw std::out_of_range(formatted("there is no round %d", round));
    }
}

}  // namespace

void fillRoutes(Routes& routes, ShellState& shell) {
    routes.home = [&shell] { return named("home", make<HomeScene>(shell)); };
    routes.loading = [](LoadingArgs args) { return named("loading", make<LoadingScene>(std::move(args))); };
    routes.map = [&shell] { return named("map", make<MapScene>(shell)); };
    routes.round = [](int round) { return named(formatted("round%d", round), roundScene(round)); };
    routes.show = [] { return named("show", make<PlainScene>(make<ShowLayer>())); };
}

}  // namespace zorvanta
