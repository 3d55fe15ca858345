/*
 * Describes the fifth round as one configuration and joins its bench tools to their tasks.
 * `configLv5` builds the tables once and fills in the model, bench, check list and story right
 * away. It also hands over callbacks that need the running round: one adds the hidden pieces to
 * the model, and another, `toolsPerform`, creates a task object for each of the five tools. The
 * numbers in `Task` hold this together, since a tool, its row and its task are matched by them.
 */
#include "rounds/round5/Round5.hpp"

#include "layers/FingerHint.hpp"
#include "platform/Format.hpp"
#include "rounds/care/CareData.hpp"
#include "rounds/kit/PickerTask.hpp"
#include "rounds/kit/ScratchTask.hpp"
#include "rounds/kit/SwapTask.hpp"
#include "rounds/round5/PiecesTask.hpp"
#include "rounds/round5/WireTask.hpp"

namespace zorvanta {
namespace {

/// Each task has the same number on the bench and on the check list.
enum Task { dirt = 1, wire, pieces, mend, flooring };

struct Tables {
    SpriteNames names{.z = {{"body", 20},
                            {"color", 30},
                            {"decoration", 200},
                            {"dirty", 30},
                            {"emitter", 500},
                            {"finger", 90},
                            {"finger1", 90},
                            {"finger2", 390},
                            {"finger3", 390},
                            {"storyboard", 10000},
                            {"writeBoard", 150}}};
    LayoutData house{"level5/level5.json", 3000};
};

// The hidden parts are states that a task brings out later: the wire task shows `xlb1`, and the
// mending task gets `wanzheng` as the new part for `sui`. `db1` is the floor that shows at first
// and that the picker moves.
std::vector<LayoutEntry> modelData(const Tables& t) {
    const auto shown = [&](const char* item) { return modelPart(t.house, "level5", item); };
    const auto hidden = [&](const char* item) { return modelPart(t.house, "level5", item, false); };
    return {
        shown("di"),
        shown("xianlu"),
        shown("dianxian"),
        hidden("xlb1"),
        shown("sui"),
        hidden("wanzheng"),
        SpriteEntry{.image = "level5/diban/1.png", .jsonData = t.house["db1"]},
        t.names.hidden("finger", fingerImage, {380, 430}),
    };
}

// Listed in the order of `Task`, with tips 1 to 5, so a new tool must keep both in step. Tools 3
// and 5 cannot be picked up: a touch on the third opens its side panel, and the fifth belongs to
// the floor picker.
std::vector<ToolItemData> tools() {
    return {
        {.image = "level5/ui/1a.png",
         .pickupStateImage = "level5/ui/1b.png",
         .at = {10, iOSValue(560, 720, 640)},
         .tip = 1},
        {.image = "level5/ui/2a.png", .at = toolCorner(2), .tip = 2},
        {.image = "level5/ui/3a.png",
         .at = toolCorner(3),
         .tip = 3,
         .toolOptions = {.canPickUp = false, .toolPointLocal = Point{105, 80}}},
        {.image = "level5/ui/4a.png", .at = toolCorner(4), .tip = 4},
        {.image = "level5/ui/5a.png",
         .at = toolCorner(5),
         .tip = 5,
         .toolOptions = {.canPickUp = false, .toolPointLocal = Point{0, 160}}},
    };
}

// The data holds a place for each floor picture, so a choice must move the sprite too: picture 3
// goes to the place named `db3`. The places are copied into the callback, which outlives this
// call, while the floor node is reached by reference.
PickerData floorPicker(const LayoutData& house, Node& shownFloor) {
    return {.slot = flooring,
            .checkListIndex = flooring,
            .iconsFormat = "level5/ui/icons/diban/%d.png",
            .bigImageFormat = "level5/diban/%d.png",
            .bigImageTag = shownFloor.tag(),
            .praise = round5Praise,
            .onChoice = [house, &shownFloor](int n) { shownFloor.setPosition(house[formatted("db%d", n)].position); }};
}

// The tasks are handed to the layer because their touch handlers hold a `this` pointer; as locals
// they would be gone when this function returns. The wire and mending tasks share one finger node,
// while the pieces task makes its own.
void toolsPerform(const Tables& t, const ToolContext& round) {
    const auto part = [&](const char* item) -> Node& { return round.layerModel.child(t.house[item].tag); };
    Node& finger = round.layerModel.child(t.names.tag.at("finger"));
    ItemPickerPanel& panel = buildPickerPanel(round, {.image = "level5/ui/bench2.png",
                                                      .closeHeight = iOSValue(770, 830, 745),
                                                      .listWidthAdjustment = iOSValue(0, 0, -30)});
    addToolVoices(round.layerBench, "sfx/lv5/%d.mp3");
    // The tag comes from the same `wuzi` entry that `configLv5` uses for the dirt picture, so the
    // two must change together.
    round.layer.own<ScratchTask>(round, ScratchStepData{.slot = dirt,
                                                        .row = dirt,
                                                        .scratchTag = t.house["wuzi"].tag,
                                                        .base = 0.8428F,
                                                        .goal = 0.99F,
                                                        .loopSound = "sfx/tool/wipe.mp3",
                                                        .logsPickUp = true});
    round.layer.own<WireTask>(round, WireData{.task = wire,
                                              .looseWire = part("dianxian"),
                                              .damagedWiring = part("xianlu"),
                                              .openBox = part("xlb1"),
                                              .finger = finger});
    // The wire tool is passed along so that the task can keep its panel shut until the wires are
    // done.
    round.layer.own<PiecesTask>(
        round, t.house,
        PiecesData{.task = pieces, .wireTool = round.tool(wire), .fingerTag = t.names.tag.at("finger1")});
    round.layer.own<SwapTask>(round, SwapData{.task = mend,
                                              .oldParts = {&part("sui")},
                                              .newPart = part("wanzheng"),
                                              .finger = finger,
                                              .voice = "sfx/lv7/5.mp3",
                                              .returnTime = 0.3});
    round.layer.own<PickerTask>(round, panel, floorPicker(t.house, part("db1")));
}

}  // namespace

TreatmentLevelConfig configLv5() {
    // A local that is gone on return, so the callbacks below carry copies: `initActions` takes the
    // places alone, `toolsPerform` the whole set.
    const Tables t;
    return {.baseData = {.bgSound = "sfx/bgs/3 - lv5,6.mp3",
                         .round = 5,
                         .bgImage =
                             iOSValue("backgrounds/lv5-i4.png", "backgrounds/lv5-i5.png", "backgrounds/lv5-ipad.png"),
                         .offset = {iOSValue(-30, -30, 0), iOSValue(0, 100, 0)},
                         .scale1 = iOSValue(0.8, 0.8, 1)},
            .z = t.names.z,
            .tag = t.names.tag,
            .modelData = modelData(t),
            .scratchData = {{.image = "level5/dirty.png", .jsonData = t.house["wuzi"]}},
            .toolsData = careBench("level5", tools()),
            .checkListData = careCheckList("level5"),
            .storyData = roundStory("story/6.png", "sfx/story/lv5.mp3"),
            .saveImages = {{.name = nameForScreen("PZK417-house%d.png")}},
            .initActions = [house = t.house](const ToolContext& round) { layOutPiecePlaces(round.layerModel, house); },
            .toolsPerform = [t](const ToolContext& round) { toolsPerform(t, round); },
            .exitActions = savePickerLocks};
}

}  // namespace zorvanta
