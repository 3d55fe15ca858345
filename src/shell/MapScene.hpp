#pragma once

#include "shell/LoggedScene.hpp"
#include "shell/MapContent.hpp"
#include "shell/MapFrame.hpp"

namespace zorvanta {

/// The hub of the game. The figure walks on to the furthest station reached, and to any lit one that is touched,
/// whose round then opens.
class MapLayer : public MapFrame {
public:
    MapLayer(ShellState& shell, MapData map);

protected:
    void onEnter() override;
    void onExit() override;
    void resetJourney() override;

private:
    enum class Phase { tellingStory, walking, idle, openingRound };

    void enterActions();
    void readProgress();
    void onStation(int station);
    void onShowBuilding();

    void placePlayer(int point);
    /// Calls back at once if the figure is there already.
    void walkTo(int point, const Callback& arrived);
    void startSegment(const PathSegment& segment, bool changesGait);
    void stayAt(int station);
    void arriveAtFurthestStation();
    void openRound(int station);

    MapData map_;
    MapContent& content_;
    Player& player_;
    StoryBoard& storyBoard_;
    Phase phase_ = Phase::tellingStory;
    RoundProgress progress_;
    int pointIndex_ = 1;  ///< where the figure stands, or is walking to
};

class MapScene : public LoggedScene {
public:
    explicit MapScene(ShellState& shell, MapData map = journeyMap());

protected:
    void onCleanup() override;
};

}  // namespace zorvanta
