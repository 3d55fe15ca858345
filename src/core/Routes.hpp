#pragma once

#include <functional>

#include "core/Environment.hpp"
#include "engine/Director.hpp"
#include "platform/Service.hpp"

namespace zorvanta {

using SceneFactory = std::function<Ptr<PlainScene>()>;

enum class AdType { none, interstitial, crossPromote };

struct LoadingArgs {
    SceneFactory nextScene;  ///< called once, when the loading scene moves on
    AdType adType = AdType::none;
    Resources preload;
};

/// How a screen reaches another without knowing it. The application fills the table.
struct Routes : Service<Routes> {
    SceneFactory home;
    SceneFactory map;
    SceneFactory show;
    std::function<Ptr<PlainScene>(int round)> round;
    std::function<Ptr<PlainScene>(LoadingArgs)> loading;
};

inline Routes& routes() { return Routes::current(); }

enum class Transition { direct, fade };

/// Builds a scene and puts it in place of the running one, unless that one is already leaving.
void goTo(const SceneFactory& scene, Transition transition);
void goThroughLoading(LoadingArgs args, Transition transition = Transition::fade);
/// From a round to the map, with an advert after the odd rounds.
void returnToMap(int round);
/// What a round's next button does: to the finale after the last round, to the map after any other.
void goOnAfter(int round);

}  // namespace zorvanta
