/*
 * Builds the settings of round 7, in which a girl is dressed from six kinds of clothing. configLv7
 * derives the tags from the z-order table, fills in the fixed data and then walks through the
 * wardrobe table, where each row yields a sprite on the model, a set of items and a button on the
 * bench. The row's name ties these together, as folders, z-order, tag and lock store are all
 * looked up by it. A callback keeps the dress and the pair of top and pants from being worn
 * together.
 */
#include "rounds/dress/Round7.hpp"

#include <array>

#include "core/Environment.hpp"
#include "platform/Format.hpp"
#include "tools/Tags.hpp"

namespace zorvanta {
namespace {

/// A kind of clothing. Its name is that of its folders, its z-order, its tag and its lock store.
struct Kind {
    const char* name;
    Point corner;
    // The picture the sprite is made with, even if it is hidden at first: the top starts as
    // level7/top/8.png, but unseen.
    int firstItem;
    bool isWornAtFirst;
    // False for top and pant. If dressOrPair is called with either of them hidden, it shows both
    // again, because that counts as wearing no dress.
    bool canTakeOff;
};

// The order of the rows matters: a row's place, counted from 1, picks its button picture. Flags
// left out of a row are false, so she starts in the dress and the shoes.
constexpr std::array<Kind, 6> wardrobe{{
    {.name = "top", .corner = {267, 583}, .firstItem = 8},
    {.name = "pant", .corner = {292, 229}, .firstItem = 6},
    {.name = "dress", .corner = {267, 465}, .firstItem = 1, .isWornAtFirst = true, .canTakeOff = true},
    {.name = "glove", .corner = {460, 559}, .firstItem = 1, .canTakeOff = true},
    {.name = "headwear", .corner = {275, 812}, .firstItem = 8, .canTakeOff = true},
    {.name = "shoes", .corner = {329, 186}, .firstItem = 1, .isWornAtFirst = true, .canTakeOff = true},
}};

// Higher numbers lie in front: the body at 20 is under top and pant at 45, and the dress at 65
// covers them. Each wardrobe name needs an entry here, which also gives it its tag.
NumberTable zOrders() {
    return {{"ball", 50},    {"dress", 65},  {"emitter", 100}, {"eye1", 9},           {"eye2", 9},  {"eyeWhite", 8},
            {"eyelash", 25}, {"finger", 50}, {"glove", 50},    {"hair", 40},          {"head", 10}, {"headwear", 50},
            {"pant", 45},    {"s_body", 20}, {"shoes", 50},    {"storyboard", 10000}, {"top", 45}};
}

std::shared_ptr<VideoLockManager> lockStoreOf(const std::string& name) {
    const auto found = env().videoLockManagers.find(name);
    // Null stands for a kind without a store. Using find keeps the lookup from adding an entry to
    // the shared table.
    return found != env().videoLockManagers.end() ? found->second : nullptr;
}

/// Gives the kind its sprite on the model, its items and its button on the bench.
void addCategory(DressLevelConfig& config, const Kind& kind) {
    // The doubled percent sign survives the first formatting: "top" gives level7/top/%d.png, which
    // the next line turns into a picture by filling in the item's number.
    const Garment garment{formatted("level7/%s/%%d.png", kind.name), config.tag.at(kind.name)};
    config.modelData.emplace_back(SpriteEntry{.image = formatted(garment.format, kind.firstItem),
                                              .at = kind.corner,
                                              .z = config.z.at(kind.name),
                                              .tag = garment.tag,
                                              .visible = kind.isWornAtFirst});
    config.dressItemData.push_back({.icons = {formatted("level7/ui/%s/%%d.png", kind.name), 1, 8},
                                    .garment = garment,
                                    .canTakeOff = kind.canTakeOff,
                                    .videoLockManager = lockStoreOf(kind.name)});
    // Taken after the push, so it counts from 1: the top gets 1.png and 1a.png, the shoes 6.png
    // and 6a.png.
    const auto category = config.dressItemData.size();
    config.dressBottomItemData.items.push_back(
        {.image = formatted("level7/ui/%d.png", category), .image2 = formatted("level7/ui/%da.png", category)});
}

/// She wears either the dress, or both the top and the pants.
DressCallBack dressOrPair(const NumberTable& tag) {
    // The three tags are copied into the callback, because the table is a local of configLv7 and
    // the callback outlives it.
    return [dress = tag.at("dress"), top = tag.at("top"), pant = tag.at("pant")](int, const SpriteLayer& garment) {
        if (garment.tag() != dress && garment.tag() != top && garment.tag() != pant) return;
        // Putting the dress on gives true and hides the pair. Taking it off, or choosing just a
        // top, gives false and shows top and pants together.
        const bool wearsDress = garment.tag() == dress && garment.isVisible();
        const Node& model = *garment.parent();
        model.child(dress).setVisible(wearsDress);
        model.child(top).setVisible(!wearsDress);
        model.child(pant).setVisible(!wearsDress);
    };
}

}  // namespace

DressLevelConfig configLv7() {
    const NumberTable z = zOrders();
    const NumberTable tag = generateTagFromZOrder(100, z);
    const LayoutData layout("level1/girl.json", 4000);
    DressLevelConfig config{
        .baseData = {.bgSound = "sfx/bgs/4 - lv7.mp3",
                     .round = 7,
                     .bgImage =
                         iOSValue("backgrounds/lv7-i4.png", "backgrounds/lv7-i5.png", "backgrounds/lv7-ipad.png"),
                     .offset = {iOSValue(-20, 0, 0), iOSValue(-150, -50, -50)},
                     .zOrder = 1000},
        .z = z,
        .tag = tag,
        .layout = layout,
        .face = {.folder = "level1", .calm = "smile"},
        .modelData = {modelPart(layout, "level1", "body"), modelPart(layout, "level1", "smile")},
        .saveImages = {{.name = nameForScreen("QLM418-girl%d.png")}},
        .dressBottomItemData = {.direction = ScrollDirection::vertical,
                                .bg = {"level7/bottomBench.png", "level7/bottomBench.png", "menu/13.png"},
                                .menu = {.photo = "menu/15.png", .map = "menu/7.png", .nextScene = "menu/1.png"},
                                .positionRelations = {.firstY = 80, .disY = 130, .itemFirstY = 80, .itemDisY = 130}},
        .storyData = roundStory("story/8.png", "sfx/story/lv7.mp3"),
        .soundRandoms = {"sfx/lv7/-1.mp3"},
        .dressCallBack = dressOrPair(tag)};
    // Has to follow the initialisation above, since addCategory reads config.z and config.tag. The
    // garments are appended after the body and the face.
    for (const Kind& kind : wardrobe) addCategory(config, kind);
    return config;
}

}  // namespace zorvanta
