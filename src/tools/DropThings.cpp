/*
 * Creates numbered things on a layer, or finds them again by tag and resets them for another
 * round. Both builders load the sprite sheet first, since the things' pictures may come from it,
 * and then pass each corner's index to restoreThing. The number of corners in xy decides how many
 * things there are.
 */
#include "tools/DropThings.hpp"

#include "engine/Actions.hpp"
#include "engine/Stage.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

Ptr<DropThing> makeThing(const ImageFormat& source, int index) {
    return make<DropThing>(formatted(source.format, index));
}

Ptr<DropThing> makeThing(const FrameNameFormat& source, int index) {
    return make<DropThing>(textures().spriteFrame(formatted(source.format, index)));
}

Ptr<DropThing> makeThing(const FrameCycles& source, int index) {
    std::vector<SpriteFrame> frames;
    // A single list serves every thing; otherwise thing 3 takes the third list. A missing list, or
    // an empty one at frames.at(0), throws.
    for (const auto& name : source.names.at(source.names.size() == 1 ? 0 : index - 1)) {
        frames.push_back(textures().spriteFrame(name));
    }
    auto thing = make<DropThing>(frames.at(0));
    thing->runAction(repeatForever(animate(frames, 0.5, *thing)));
    return thing;
}

/// True if the thing had to be made.
bool restoreThing(const OneByOneLayersSpec& spec, int index, Node& layer, bool visible) {
    // A thing that is still there keeps its picture and z. Its opacity, place, visibility and drop
    // mark are reset, which undoes what a round did to it.
    auto* thing = layer.findChild<DropThing>(spec.baseTag + index);
    const bool isNew = thing == nullptr;
    if (isNew) {
        auto made = std::visit([=](const auto& source) { return makeThing(source, index); }, spec.pictures);
        thing = &layer.addChild(made, spec.z, spec.baseTag + index);
    }
    thing->setOpacity(255);
    thing->setCorner(spec.xy[index - 1]);
    thing->setVisible(visible);
    thing->index = index;
    thing->isDrop = false;
    return isNew;
}

void loadSheet(const OneByOneLayersSpec& spec) {
    if (!spec.plist.empty()) textures().addSpriteFrames(spec.plist, spec.plistImage);
}

}  // namespace

void newOneByOneLayers(const OneByOneLayersSpec& spec, Node& layer, bool hidden) {
    loadSheet(spec);
    cclog("---%s", "table");
    for (int index = 1; index <= std::ssize(spec.xy); ++index) restoreThing(spec, index, layer, !hidden);
}

void newDropThings(const DropThingsSpec& spec, Node& layer) {
    loadSheet(spec.things);
    for (int index = 1; index <= std::ssize(spec.things.xy); ++index) {
        // A ring is made along with its thing, so one from an earlier call is neither doubled nor
        // hidden again here.
        if (!restoreThing(spec.things, index, layer, true)) continue;
        auto& ring = layer.addChild(make<Sprite>(spec.ringName), spec.things.z, spec.ringBaseTag + index);
        ring.setCorner(spec.ringxy.at(index - 1));
        ring.setVisible(false);
    }
}

std::vector<DropThing*> getOneByOneLayers(const OneByOneLayersSpec& spec, const Node& layer) {
    std::vector<DropThing*> things;
    for (int index = 1; index <= std::ssize(spec.xy); ++index) {
        // Removed things are skipped, so a position in the result need not match a thing's number;
        // use its index field.
        if (auto* thing = layer.findChild<DropThing>(spec.baseTag + index)) things.push_back(thing);
    }
    return things;
}

}  // namespace zorvanta
