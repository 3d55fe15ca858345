/*
 * Turns layout entries into live children: each is built, sized, placed, added, registered for
 * touch if asked, and then filled with its own nested entries. The body of the `layout` template
 * lives here, so other files can link only against the instantiations at the end, and a new entry
 * type needs one there.
 */
#include "layers/Layout.hpp"

#include "engine/Stage.hpp"

namespace zorvanta {
namespace {

template <class T>
Ptr<Sprite> pictureOf(const Entry<T>& entry) {
    // An image path wins over a frame name; with neither, the result is null.
    if (!entry.image.empty()) return make<Sprite>(entry.image);
    return entry.spriteFrameName.empty() ? nullptr : make<Sprite>(textures().spriteFrame(entry.spriteFrameName));
}

template <class T>
Ptr<T> build(const Entry<T>& entry) {
    auto child = make<T>();
    if constexpr (std::derived_from<T, SpriteLayer>) {
        if (auto picture = pictureOf(entry)) child->setSprite(std::move(picture));
    }
    static_cast<typename T::Attributes&>(*child) = entry.attributes;
    return child;
}

Ptr<ToolLayer> build(const ToolEntry& entry) {
    const auto picture = pictureOf(entry);
    return make<ToolLayer>(picture ? picture : make<Sprite>(), entry.attributes);
}

}  // namespace

template <class T>
T& Layer::layout(const Entry<T>& entry) {
    Ptr<T> made = build(entry);
    if (entry.size) made->setContentSize(*entry.size);
    // The size is already final here, as `at` is a corner and the position a centre: (10, 20) with
    // a size of 100 by 60 gives (60, 50). `jsonData` replaces position, z and tag together.
    const LayoutItem place = entry.jsonData.value_or(
        LayoutItem{.position = entry.at + made->contentSize().center(), .z = entry.z, .tag = entry.tag});
    made->setPosition(place.position);
    T& child = addChild(std::move(made), place.z, place.tag);
    child.setColor(entry.color);
    child.setVisible(entry.visible);
    child.setScale(entry.scale);
    // Priority 0 still makes a responder; an unset or negative one does not.
    if (const int priority = entry.touch.value_or(-1); priority >= 0) {
        child.setTouchPriority(priority);
        addToTouchResponders(child);
    }
    child.layout(entry.layout);
    return child;
}

void Layer::layout(const std::vector<LayoutEntry>& entries) {
    for (const auto& each : entries) std::visit([this](const auto& entry) { layout(entry); }, each.entry);
}

template Layer& Layer::layout(const LayerEntry&);
template SpriteLayer& Layer::layout(const SpriteEntry&);
template ButtonLayer& Layer::layout(const ButtonEntry&);
template ToolLayer& Layer::layout(const ToolEntry&);

}  // namespace zorvanta
