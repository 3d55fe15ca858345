#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Director.hpp"

namespace zorvanta {

enum class EventType { advertisement };

/// The names of the events that are known for each type.
struct EventName {
    std::map<EventType, std::vector<std::string>> names{{EventType::advertisement, {"interstitialDidShow"}}};

    void addEventName(EventType type, std::string name) { names[type].push_back(std::move(name)); }
};

/// A scene that hears of application events while it runs. A subclass adds its content in its constructor.
class Scene : public PlainScene {
public:
    virtual void eventHandler(EventType /*type*/, const std::string& /*name*/) {}
};

}  // namespace zorvanta
