/*
 * Describes a care level with seven tools for five check list rows, and wires up its tasks. The
 * comb and the tweezers do just the first half of a row: their callbacks call handOver, which
 * swaps in the hat or the lollipop tool, and that tool's picker carries the row. modelData lays
 * the nodes out with tags from Tables, and toolsPerform and its helpers find them again by those
 * tags. The three pickers share one panel.
 */
#include "rounds/round4/Round4.hpp"

#include "layers/FingerHint.hpp"
#include "layers/Sounds.hpp"
#include "rounds/care/CareData.hpp"
#include "rounds/kit/CombTask.hpp"
#include "rounds/kit/PickerTask.hpp"
#include "rounds/kit/ScratchTask.hpp"
#include "rounds/round4/GrassTask.hpp"
#include "rounds/round4/SpotsTask.hpp"

namespace zorvanta {
namespace {

// Slots and rows are separate numbers: the hat is tool 7 but row 1, and the lollipop is tool 6 but
// row 4. The comb and the tweezers have no row.
enum ToolSlot { comb = 1, dustTool, spotTool, tweezers, dressTool, lollipopTool, hatTool };
enum Row { hatRow = 1, dustRow, spotsRow, lollipopRow, dressRow };

// One ring for each of the three spots. modelData lays them out and the spots task finds them, so
// both go by these tags.
constexpr std::array ringTags{2180, 2190, 2200};
constexpr Praise praise{.round = 4, .every = 3};

struct Tables {
    SpriteNames names{.z = {{"body", 20},
                            {"dirty", 220},
                            {"dish", 100},
                            {"dress", 30},
                            {"emitter", 100},
                            {"finger", 90},
                            {"handhold", 40},
                            {"headwear", 100},
                            {"storyboard", 10000}}};
    LayoutData mess{"level4/level4.json", 3000};
    LayoutData little{"level4/little.json", 4000};
};

// "hui" is not listed because configLv4 adds it as a scratch layer, and the grass is missing
// because GrassTask puts it on the model itself. "headwear" and "handhold" start hidden, while
// "dress" shows a default picture from the start.
std::vector<LayoutEntry> modelData(const Tables& t) {
    const auto girl = [&](const char* item) { return modelPart(t.little, "level4", item); };
    const auto mess = [&](const char* item) { return modelPart(t.mess, "level4", item); };
    const auto ring = [](Point at, int tag) {
        return SpriteEntry{.image = "ring.png", .at = at, .z = 500, .tag = tag, .visible = false};
    };
    // clang-format off
    return {girl("body"), girl("normal"), girl("hair1"), girl("hair2"),
            t.names.shown("dress", "level4/moren.png", {301, 80}),
            t.names.hidden("headwear", "level4/headwear/1.png", {259, 600}),
            t.names.hidden("handhold", "level4/handhold/1.png", {562, 283}),
            mess("gun2"), girl("shoes"), mess("yinying"),
            mess("tf1"), mess("tf2"), mess("tf3"),
            mess("wz1"), mess("wz2"), mess("wz3"), mess("wz4"),
            mess("hz1"), mess("hz2"), mess("hz3"),
            ring({240, 310}, ringTags[0]), ring({350, 140}, ringTags[1]), ring({450, 140}, ringTags[2])};
    // clang-format on
}

// The entries stand in the order of ToolSlot, so the literal numbers must match it. The last two
// are hidden and share corners 4 and 1 with the tweezers and the comb, so that handOver can swap
// them in on the same spot; neither can be picked up.
std::vector<ToolItemData> tools() {
    return {
        {.image = "level4/ui/1.png",
         .pickupStateImage = "level4/ui/1b.png",
         .at = toolCorner(1),
         .tip = 1,
         .toolOptions = {.toolPointLocal = Point{0, 115}}},
        {.image = "level4/ui/2.png", .pickupStateImage = "level4/ui/2b.png", .at = toolCorner(2), .tip = 2},
        {.image = "level4/ui/3.png", .pickupStateImage = "level4/ui/3a.png", .at = toolCorner(3), .tip = 3},
        {.image = "level4/ui/4.png",
         .pickupStateImage = "level4/ui/4b.png",
         .at = toolCorner(4),
         .tip = 4,
         .toolOptions = {.toolPointLocal = Point{35, 10}}},
        {.image = "level4/ui/5.png",
         .at = toolCorner(5),
         .tip = 5,
         .toolOptions = {.canPickUp = false, .toolPointLocal = Point{0, 160}}},
        {.image = "level4/ui/6.png", .at = toolCorner(4), .visible = false, .toolOptions = {.canPickUp = false}},
        {.image = "level4/ui/1.png", .at = toolCorner(1), .visible = false, .toolOptions = {.canPickUp = false}},
    };
}

/// Puts a picker's tool in the place of a tool whose work is done, and opens that picker.
void handOver(const ToolContext& round, ToolSlot from, ToolSlot to) {
    round.tool(from).setVisible(false);
    round.tool(to).setVisible(true);
    // An empty touch stands for the child's tap, so the picker opens without one. The tool is made
    // visible before it.
    round.tool(to).onTouchBegan({});
}

/// For the first half of a task, which ticks no row.
void cheer(const char* voice) {
    audio().playEffect(voice);
    audio().playEffect(sounds::check);
}

void addCleaningTasks(const Tables& t, const ToolContext& round, const Face& face, SpriteLayer& dish) {
    // The callback outlives this function, so it holds a copy of round.
    const auto onCombed = [round] {
        handOver(round, comb, hatTool);
        cheer("sfx/lv7/5.mp3");
    };
    round.layer.own<CombTask>(round, face,
                              CombData{.slot = comb,
                                       .tangleTags = {t.mess["tf1"].tag, t.mess["tf2"].tag, t.mess["tf3"].tag},
                                       .doneImage = "level4/ui/1.png",
                                       .onCombed = onCombed});
    round.layer.own<ScratchTask>(round, ScratchStepData{.slot = dustTool,
                                                        .row = dustRow,
                                                        .scratchTag = t.mess["hui"].tag,
                                                        .base = 0.9496F,
                                                        .goal = 0.9978F,
                                                        .loopSound = "sfx/tool/digging.mp3"});
    // The order of the spots counts: where boxes overlap, "hz3" is rubbed before "hz1" and "hz2".
    // Each is paired with its own ring, so "hz3" gets the one at (240, 310).
    round.layer.own<SpotsTask>(round, SpotsData{.slot = spotTool,
                                                .row = spotsRow,
                                                .spots = {{t.mess["hz3"].tag, ringTags[0]},
                                                          {t.mess["hz1"].tag, ringTags[1]},
                                                          {t.mess["hz2"].tag, ringTags[2]}}});
    // GrassTask leaves it to this callback to put the tweezers away, which handOver does by hiding
    // them and showing the lollipop tool in their corner.
    round.layer.own<GrassTask>(round, round.tool(tweezers), dish, [round] {
        cheer("sfx/lv4/2 - Let's give her a new lollipop.mp3");
        handOver(round, tweezers, lollipopTool);
    });
}

void addPickers(const Tables& t, const ToolContext& round, const Face& face, ItemPickerPanel& panel) {
    const auto add = [&](ToolSlot slot, Row row, const std::string& name, const std::vector<const char*>& replaced) {
        // Called long after add is gone, so it owns copies of the layout, the face and the list of
        // replaced parts. It ignores which item was chosen: the same parts are hidden for each
        // choice, and hiding them again changes nothing.
        const auto onChoice = [&model = round.layerModel, mess = t.mess, face, replaced](int) {
            for (const char* item : replaced) model.child(mess[item].tag).setVisible(false);
            face.cheerUp();
        };
        // The name picks both image folders and the tag, so it must be a folder name and a key in
        // Tables. "headwear" gives "level4/ui/icons/headwear/%d.png" and "level4/headwear/%d.png".
        round.layer.own<PickerTask>(round, panel,
                                    PickerData{.slot = slot,
                                               .checkListIndex = row,
                                               .iconsFormat = "level4/ui/icons/" + name + "/%d.png",
                                               .bigImageFormat = "level4/" + name + "/%d.png",
                                               .bigImageTag = t.names.tag.at(name),
                                               .praise = praise,
                                               .onChoice = onChoice});
    };
    // A chosen dress hides the four "wz" parts and a chosen lollipop hides "gun2"; the hat
    // replaces nothing.
    add(dressTool, dressRow, "dress", {"wz1", "wz2", "wz3", "wz4"});
    add(lollipopTool, lollipopRow, "handhold", {"gun2"});
    add(hatTool, hatRow, "headwear", {});
}

// The dish is laid out before the cleaning tasks and the panel is built before the pickers,
// because both are passed on by reference.
void toolsPerform(const Tables& t, const ToolContext& round) {
    auto& dish = round.layerBackground.layout(
        SpriteEntry{.image = "dish.png", .z = 210, .tag = t.names.tag.at("dish"), .visible = false});
    round.layerBackground.layout(
        t.names.hidden("finger", fingerImage, {iOSValue(500, 500, 550), iOSValue(230, 290, 260)}));
    ItemPickerPanel& panel = buildPickerPanel(round, {.image = "level4/ui/bench2.png"});
    addToolVoices(round.layerBench, "sfx/lv4/%d.mp3");
    const Face face(round.layerModel, t.little, {.folder = "level4", .calm = "normal"});
    face.setFace(Mood::sad);
    addCleaningTasks(t, round, face, dish);
    addPickers(t, round, face, panel);
}

}  // namespace

// The tables are copied into the toolsPerform lambda, which runs after t is gone.
TreatmentLevelConfig configLv4() {
    const Tables t;
    // The iOSValue arguments follow the order of bgImage: i4, i5, iPad. The model is thus scaled
    // to 0.85 on the first two and to 1 on the last.
    return {.baseData = {.bgSound = "sfx/bgs/2 - lv1,2,3,4.mp3",
                         .round = 4,
                         .bgImage =
                             iOSValue("backgrounds/lv3-i4.png", "backgrounds/lv3-i5.png", "backgrounds/lv3-ipad.png"),
                         .offset = {iOSValue(-60, -30, 0), iOSValue(0, 50, 0)},
                         .scale1 = iOSValue(0.85, 0.85, 1)},
            .z = t.names.z,
            .tag = t.names.tag,
            .modelData = modelData(t),
            .scratchData = {{.image = "level4/hui.png", .jsonData = t.mess["hui"]}},
            .toolsData = careBench("level4", tools()),
            .checkListData = careCheckList("level4"),
            .storyData = roundStory("story/5.png", "sfx/story/lv4.mp3"),
            .saveImages = {{.name = nameForScreen("QLM418-littleGirl%d.png")}},
            .toolsPerform = [t](const ToolContext& round) { toolsPerform(t, round); },
            .exitActions = savePickerLocks};
}

}  // namespace zorvanta
