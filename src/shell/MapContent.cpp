/*
 * Builds the map's picture once from the MapData table, then changes how it looks on request. The
 * station buttons are kept in stations_, through which later calls light or dim them. Clicks leave
 * by the two handlers. A zoom scales and moves this whole layer, so all its children go along.
 */
#include "shell/MapContent.hpp"

#include "core/Environment.hpp"
#include "engine/Actions.hpp"
#include "engine/ParticleSystem.hpp"
#include "layers/Layout.hpp"
#include "layers/Sounds.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

/// The picture's first column drawn out to the left, so that sky, river and roads run on where a zoom passes its edge.
Ptr<Sprite> createMargin(const SpriteFrame& land) {
    // One column is stretched to 80 units and centred on the picture's left edge, so that 40 of
    // them stick out.
    constexpr float width = 40;
    auto margin = make<Sprite>(SpriteFrame{.texture = land.texture, .source = {0, 0, 1, land.source.height}});
    margin->setScale(2 * width, 1);
    margin->setPosition({0, land.source.height / 2});
    return margin;
}

}  // namespace

MapContent::MapContent(const MapData& map) : map_(map) {
    const auto& land = layout(SpriteEntry{.image = "map/background.png", .z = 1, .tag = 1});
    addChild(createMargin(land.getSprite()->frame()));
    addBuildings();
    addStations();
    if (env().isDesktopPlayer) addPoints();
    showOverview();
}

void MapContent::addBuildings() {
    int number = 0;
    for (const Building& building : map_.buildings) {
        const std::string image = formatted("map/%d.png", ++number);
        // The table gives centres, but the layout takes corners: centre 573, 373 with size 390 by
        // 392 gives 378, 177.
        const Point corner = building.center - building.size.center();
        const int tag = 50000 + 100 * number;
        // The building with this number is the button, even if more buildings follow it in the
        // table.
        if (number == roundNumber) {
            auto& hall = layout(ButtonEntry{.image = image, .at = corner, .z = building.z, .tag = tag, .touch = 100});
            hall.clickHandler = [this] { notify(showBuildingHandler); };
        } else {
            layout(SpriteEntry{.image = image, .at = corner, .z = building.z, .tag = tag});
        }
    }
}

void MapContent::addStations() {
    for (int number = 1; number <= roundNumber; ++number) {
        auto& station = layout(ButtonEntry{.image = formatted("map/%d-2.png", number),
                                           .at = map_.station(number).corner,
                                           .z = map_.station(number).z,
                                           .tag = 60000 + 100 * number,
                                           .touch = 100});
        station.setStateSprite(formatted("map/%d-1.png", number), "select");
        station.clickHandler = [this, number] { notify(stationHandler, number); };
        stations_.push_back(&station);
        // setLit finds the button through stations_, so it has to come after the push.
        setLit(number, number == 1);
    }
}

void MapContent::addPoints() {
    for (const Point point : map_.points) {
        addChild(make<ColorLayer>(Rgba{255, 0, 0, 255}, Size{20, 20}), 10000).setPosition(point);
    }
}

void MapContent::setLit(int station, bool lit) {
    button(station).isTouchEnabled = lit;
    button(station).setState(lit ? "select" : "normal");
}

// Each call adds another particle system, so the caller asks isLit first.
void MapContent::lightWithSparkles(int station) {
    setLit(station, true);
    ButtonLayer& lit = button(station);
    lit.addChild(make<ParticleSystem>("particles/done.plist"), 200).setPosition(lit.contentSize().center());
    audio().playEffect(sounds::iconClick);
}

void MapContent::expandCurBuilding(int station, Callback arrived) {
    const Seconds time = map_.mapExpandTime;
    cclog("**************  mapExpandScale = %g, mapExpandTime = %g", map_.mapExpandScale, time);
    // Both actions are relative: from scale 1 a factor of 2 ends at 2, but a second zoom without
    // showOverview in between would end at 4.
    runAction(spawn(scaleBy(time, map_.mapExpandScale), moveBy(time, map_.station(station).zoomOffset)));
    after(time, std::move(arrived));
}

void MapContent::showOverview() {
    // A zoom still running would go on changing the scale and position set below.
    stopAllActions();
    setScale(iOSValue(0.9, 0.96, 1));
    setPosition({iOSValue(-50, -58, 0), iOSValue(-200, -150, -200)});
}

}  // namespace zorvanta
