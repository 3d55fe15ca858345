#pragma once

#include "shell/MapData.hpp"

namespace zorvanta {

/// The map's picture: the land, its buildings and its stations. It shows what it is told, and reports clicks.
class MapContent : public Layer {
public:
    /// `map` must outlive the layer.
    explicit MapContent(const MapData& map);

    std::function<void(int station)> stationHandler;
    /// The last building, where the show is held.
    Callback showBuildingHandler;

    /// The picture reaches beyond the layer's box.
    bool touchHit(Point /*point*/) const override { return true; }

    /// Only a lit station can be touched.
    bool isLit(int station) const { return button(station).isTouchEnabled; }
    void setLit(int station, bool lit);
    void lightWithSparkles(int station);

    /// Zooms in on a station's building, and then calls back.
    void expandCurBuilding(int station, Callback arrived);
    /// Shows the whole map. A zoom under way ends, and never calls back.
    void showOverview();

private:
    void addBuildings();
    void addStations();
    void addPoints();
    ButtonLayer& button(int station) const { return *stations_.at(station - 1); }

    const MapData& map_;
    std::vector<ButtonLayer*> stations_;
};

}  // namespace zorvanta
