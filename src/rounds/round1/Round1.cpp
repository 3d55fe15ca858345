/*
 * Describes one care level as data and wires up its tasks. configLv1 fills the config from one
 * Tables value, and toolsPerform later finds the nodes by the same tags that modelData laid them
 * out with. The tray has to be on the background before the tasks are built, because the teeth
 * task is given it by looking up dishTag there. A Task number sets a tool's corner, its tip and
 * its check list row at once, so the bench and the list have to stay in step.
 */
#include "rounds/round1/Round1.hpp"

#include "layers/FingerHint.hpp"
#include "rounds/care/CareData.hpp"
#include "rounds/kit/CombTask.hpp"
#include "rounds/kit/ItemPickerPanel.hpp"
#include "rounds/kit/SwapTask.hpp"
#include "rounds/kit/Voices.hpp"
#include "rounds/round1/DrinkTask.hpp"
#include "rounds/round1/TeethTask.hpp"
#include "rounds/round1/ToyTask.hpp"

namespace zorvanta {
namespace {

/// A task's slot on the bench, which is also its row on the check list.
enum Task { comb = 1, toy, toothbrush, drink, pajamas };

// Ties the tray that addTray lays out to the lookup in toolsPerform.
constexpr int dishTag = 10101;
// Serves both as the model's scale in the config and as the scale the teeth task zooms from and
// returns to, so the two agree.
constexpr float modelScale = 1;

struct Tables {
    SpriteNames names{.z = {{"body", 20},
                            {"dirty", 220},
                            {"dress", 30},
                            {"emitter", 100},
                            {"finger", 90},
                            {"finger1", 90},
                            {"finger2", 390},
                            {"finger3", 390},
                            {"storyboard", 10000},
                            {"thing", 10},
                            {"wrench", 100}}};
    LayoutData mess{"level1/level1.json", 3000};
    LayoutData girl{"level1/girl.json", 4000};
};

// The part "huang" starts hidden but has to be here, since toolsPerform passes it to the teeth
// task and to the face. "paomo" is not listed because configLv1 adds it as a scratch layer
// instead. The hidden fingers wait here for the tasks that look them up.
std::vector<LayoutEntry> modelData(const Tables& t) {
    const auto girl = [&](const char* item) { return modelPart(t.girl, "level1", item); };
    const auto mess = [&](const char* item, bool visible = true) { return modelPart(t.mess, "level1", item, visible); };
    // clang-format off
    return {girl("body"), girl("smile"), mess("huang", false),
            mess("hair1"), mess("hair2"), mess("hair3"),
            girl("pajamas1"), girl("pajamas2"),
            t.names.shown("thing", "level1/thing.png", {500, 170}),
            t.names.hidden("dress", "level1/default.png", {267, 465}),
            t.names.hidden("finger", fingerImage, {550, 250}),
            t.names.hidden("finger2", fingerImage, {350, 650})};
    // clang-format on
}

// The entries stand in the order of Task, counted from 1. The drink is the one entry that turns
// canPickUp off.
std::vector<ToolItemData> tools() {
    return {
        {.image = "level1/ui/1.png",
         .pickupStateImage = "level1/ui/1b.png",
         .at = toolCorner(comb),
         .tip = comb,
         .toolOptions = {.toolPointLocal = Point{0, 115}}},
        {.image = "level1/ui/2.png", .at = toolCorner(toy), .tip = toy},
        {.image = "level1/ui/3.png",
         .pickupStateImage = "level1/ui/3b.png",
         .at = toolCorner(toothbrush),
         .tip = toothbrush,
         .toolOptions = {.toolPointLocal = Point{10, 210}}},
        {.image = "level1/ui/4.png",
         .at = toolCorner(drink),
         .tip = drink,
         .toolOptions = {.canPickUp = false, .toolPointLocal = Point{75, 100}}},
        {.image = "level1/ui/5.png", .at = toolCorner(pajamas), .tip = pajamas},
    };
}

void addTray(const ToolContext& round) {
    round.layerBackground.layout(SpriteEntry{.image = "level1/16.png", .z = 21, .tag = dishTag, .visible = false});
}

void addComb(const Tables& t, const ToolContext& round, const Face& face) {
    // Runs after addComb has returned, so it holds its own copy of round. The effects are stopped
    // first, as a later stop would cut off the clip played here.
    const auto onCombed = [round] {
        audio().stopAllEffects();
        audio().playEffect("sfx/lv7/5.mp3");
        round.layerCheckList.done(comb);
    };
    round.layer.own<CombTask>(round, face,
                              CombData{.slot = comb,
                                       .tangleTags = {t.mess["hair1"].tag, t.mess["hair2"].tag, t.mess["hair3"].tag},
                                       .doneImage = "level1/ui/1.png",
                                       .onCombed = onCombed});
}

// The tasks take references to nodes that already exist, so the model, the foam layer and the tray
// must be in place before this runs. The tasks are handed to the root layer, since this function
// keeps none of them itself.
void toolsPerform(const Tables& t, const ToolContext& round) {
    Layer& root = round.layer;
    const Node& model = round.layerModel;
    const auto named = [&](const char* name) -> Node& { return model.child(t.names.tag.at(name)); };
    const Face face(round.layerModel, t.girl, {.folder = "level1", .calm = "smile", .teethTag = t.mess["huang"].tag});

    buildPickerPanel(round, {.image = "level1/ui/bench2.png"});
    addToolVoices(round.layerBench, "sfx/lv1/%d.mp3");
    addComb(t, round, face);
    root.own<ToyTask>(round, ToyData{.task = toy, .spot = named("thing"), .finger = named("finger")});
    root.own<TeethTask>(round, face,
                        TeethData{.task = toothbrush,
                                  .teeth = model.child<SpriteLayer>(t.mess["huang"].tag),
                                  .foam = model.child<ScratchLayer>(t.mess["paomo"].tag),
                                  .tray = round.layerBackground.child<SpriteLayer>(dishTag),
                                  .modelScale = modelScale});
    // Unlike "finger" and "finger2", this finger is laid out here, on the root layer instead of
    // the model, and with an empty position.
    root.own<DrinkTask>(round, face,
                        DrinkData{.task = drink, .finger = root.layout(t.names.hidden("finger1", fingerImage, {}))});
    root.own<SwapTask>(
        round, SwapData{.task = pajamas,
                        .oldParts = {&model.child(t.girl["pajamas1"].tag), &model.child(t.girl["pajamas2"].tag)},
                        .newPart = named("dress"),
                        .finger = named("finger2"),
                        .voice = "sfx/lv7/2.mp3"});
}

}  // namespace

// The toolsPerform lambda takes a copy of t, because the local tables are gone by the time it
// runs.
TreatmentLevelConfig configLv1() {
    const Tables t;
    // The arguments of iOSValue follow the order seen in bgImage: i4, i5, iPad. The offset is
    // therefore (-20, -100) on the first, and (0, -50) on the other two.
    return {.baseData = {.bgSound = "sfx/bgs/2 - lv1,2,3,4.mp3",
                         .round = 1,
                         .bgImage =
                             iOSValue("backgrounds/lv1-i4.png", "backgrounds/lv1-i5.png", "backgrounds/lv1-ipad.png"),
                         .offset = {iOSValue(-20, 0, 0), iOSValue(-100, -50, -50)},
                         .scale1 = modelScale},
            .z = t.names.z,
            .tag = t.names.tag,
            .modelData = modelData(t),
            .scratchData = {{.image = "level1/paomo.png", .scratchOut = false, .jsonData = t.mess["paomo"]}},
            .toolsData = careBench("level1", tools()),
            .checkListData = careCheckList("level1"),
            .storyData = roundStory("story/2.png", "sfx/story/lv1.mp3"),
            .initActions = addTray,
            .toolsPerform = [t](const ToolContext& round) { toolsPerform(t, round); },
            .exitActions = savePickerLocks};
}

}  // namespace zorvanta
