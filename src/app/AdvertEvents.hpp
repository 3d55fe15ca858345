#pragma once

#include <string>

namespace zorvanta {

class GameApplicationManager;

/// Receives the advert manager's events: the game stands still while an advert covers it.
class AdvertEvents {
public:
    explicit AdvertEvents(GameApplicationManager& app) : app_(app) {}

    void handle(const std::string& event);

private:
    void onShown(const std::string& event);
    void onDismissed();

    GameApplicationManager& app_;
};

}  // namespace zorvanta
