/*
 * Runs a visit to the map: the story, if it has not been told in this run, then a walk from the
 * last round played to the current one, then a wait for touches. A touched station draws the
 * figure to it, zooms in and opens its round. phase_ keeps these stages apart, and stations answer
 * only while it is idle. Progress is read in enterActions and saved in onExit.
 */
#include "shell/MapScene.hpp"

#include "core/Routes.hpp"
#include "engine/Actions.hpp"
#include "native/Adverts.hpp"

namespace zorvanta {
namespace {

constexpr Rgba meadow{178, 229, 150, 255};

}  // namespace

MapScene::MapScene(ShellState& shell, MapData map) : LoggedScene("scene_map") {
    addChild(make<MapLayer>(shell, std::move(map)), 100, 100);
}

void MapScene::onCleanup() {
    LoggedScene::onCleanup();
    removeAllChildren();
}

// Members are set up in the order of their declaration. map_ comes first because the content keeps
// a reference to it; the content comes before the figure, which becomes its child and so walks in
// the picture's coordinates and zooms with it.
MapLayer::MapLayer(ShellState& shell, MapData map)
    : MapFrame(shell),
      map_(std::move(map)),
      content_(addResponder(make<MapContent>(map_), {.z = 100, .tag = 100})),
      player_(content_.addChild(shell.player, 100, 300)),
      storyBoard_(addResponder(make<StoryBoard>(map_.storyData), {.z = 5000, .touch = 10000})) {
    // Whatever a zoom uncovers beyond the picture is meadow, never black.
    addChild(make<ColorLayer>(meadow, contentSize()));
    content_.stationHandler = [this](int station) { onStation(station); };
    content_.showBuildingHandler = [this] { onShowBuilding(); };
    storyBoard_.hideCallBack = [this] { enterActions(); };
}

void MapLayer::onEnter() {
    adverts().hideBannerAd();
    // The old value decides: false on the first visit, which tells the story, and true from then
    // on.
    if (std::exchange(shell().firstIntoMap, true)) {
        enterActions();
    } else {
        after(0.1, [this] { storyBoard_.show(); });
    }
}

void MapLayer::onExit() {
    player_.rest();
    // The figure is shared, so it must have no parent when the next map adds it.
    player_.removeFromParent();
    // Progress that was never read must not be written back.
    if (phase_ != Phase::tellingStory && progress_.passRound < progress_.currRound) {
        RoundProgress::storePassRound(progress_.currRound);
    }
    stopMusic();
}

void MapLayer::enterActions() {
    playMusic();
    readProgress();
    const auto& debugging = map_.debugging;
    // With passRound 2 and currRound 3, station 2 is lit here, while station 3 waits for the
    // figure to arrive and is then lit with sparkles.
    const int lastLit = debugging ? roundNumber : progress_.passRound;
    for (int station = 2; station <= lastLit; ++station) content_.setLit(station, true);

    // Set before walkTo, which may arrive at once and make the phase idle. Set afterwards, it
    // would stay at walking and no station would answer.
    phase_ = Phase::walking;
    placePlayer(debugging ? debugging->start : map_.station(progress_.lastRound).pointIndex);
    walkTo(debugging ? debugging->ended : map_.station(progress_.currRound).pointIndex,
           [this] { arriveAtFurthestStation(); });
}

void MapLayer::readProgress() {
    progress_ = RoundProgress::read();
    // Once the whole road is open, each round played leads on to the one after it.
    if (progress_.currRound == roundNumber) progress_.currRound = std::min(progress_.lastRound + 1, roundNumber);
}

void MapLayer::arriveAtFurthestStation() {
    stayAt(progress_.currRound);
    if (!content_.isLit(progress_.currRound)) content_.lightWithSparkles(progress_.currRound);
    phase_ = Phase::idle;
}

void MapLayer::onStation(int station) {
    if (phase_ != Phase::idle) return;
    phase_ = Phase::openingRound;
    // Stored before the walk, so that a map left halfway starts from this station next time.
    RoundProgress::storeLastRound(station);
    walkTo(map_.station(station).pointIndex, [this, station] {
        stayAt(station);
        content_.expandCurBuilding(station, [this, station] { openRound(station); });
    });
}

void MapLayer::openRound(int station) {
    if (map_.debugging) return;
    // A result of false means that the round failed to open, and the map is made usable again
    // below.
    if (protectedCall([station] { goTo([station] { return routes().round(station); }, Transition::direct); })) return;
    // The round could not be built, but the others still can.
    content_.showOverview();
    phase_ = Phase::idle;
}

void MapLayer::onShowBuilding() {
    cclog("**************  currRound = %d", progress_.currRound);
    if (progress_.passRound >= roundNumber) goThroughLoading({.nextScene = routes().show}, Transition::direct);
}

void MapLayer::resetJourney() {
    RoundProgress::reset();
    progress_ = RoundProgress::read();
    for (int station = 2; station <= roundNumber; ++station) content_.setLit(station, false);
    content_.showOverview();
    player_.rest();
    placePlayer(1);
    phase_ = Phase::idle;
}

void MapLayer::placePlayer(int point) {
    pointIndex_ = point;
    player_.setPosition(map_.point(point));
}

void MapLayer::walkTo(int point, const Callback& arrived) {
    // The goal is recorded at once, before the figure moves.
    const int start = std::exchange(pointIndex_, point);
    if (start == point) return arrived();

    std::vector<Action> steps;
    // Empty at first, so the first segment counts as a change. From point 3 to 5 both segments
    // have type 3, and the second lets the animation run on instead of starting it again.
    std::optional<int> gait;
    for (const PathSegment& segment : constructPaths(map_, start, point, player_.speed)) {
        const bool changesGait = std::exchange(gait, segment.typeIndex) != segment.typeIndex;
        // The call comes before its move, so that depth, gait and sound fit the segment about to
        // be walked.
        steps.push_back(call([this, segment, changesGait] { startSegment(segment, changesGait); }));
        steps.push_back(moveTo(segment.dt, segment.pos));
    }
    steps.push_back(call(arrived));
    player_.runAction(sequence(std::move(steps)));
}

void MapLayer::startSegment(const PathSegment& segment, bool changesGait) {
    player_.setZOrder(segment.z);
    const auto type = player_.getTypeNameAndFrameNumByIndex(segment.typeIndex);
    if (changesGait && type) player_.playForeverAction(*type, map_.foreverActionDt);
    if (segment.hasCarSound) audio().playEffect(map_.carSound);
}

void MapLayer::stayAt(int station) { player_.stay(map_.debugging ? map_.debugging->round.value_or(station) : station); }

}  // namespace zorvanta
