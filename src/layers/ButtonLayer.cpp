/*
 * Turns a touch into a sound, an optional change of picture, a dimming, a bounce and a click. The
 * press starts these effects and the release undoes the state and the dimming, while
 * `doClickHandlerOnTouchEnded` decides which of the two ends runs the click handler. The normal
 * picture is the layer's own sprite; the others are children found by name through weak
 * references.
 */
#include "layers/ButtonLayer.hpp"

#include "core/Environment.hpp"
#include "engine/Actions.hpp"
#include "native/Utils.hpp"
#include "platform/Audio.hpp"

namespace zorvanta {

ButtonLayer::ButtonLayer(const std::string& normal, const std::string& selected, const std::string& disabled)
    : defaultTouchSound(env().defaultTouchSound) {
    if (!normal.empty()) setStateSprite(normal, "normal");
    if (!selected.empty()) setStateSprite(selected, "selected");
    if (!disabled.empty()) setStateSprite(disabled, "disabled");
}

Sprite& ButtonLayer::setStateSprite(const std::string& image, const std::string& state) {
    return setStateSprite(make<Sprite>(image), state);
}

Sprite& ButtonLayer::setStateSprite(Ptr<Sprite> sprite, const std::string& state) {
    Sprite* old = stateSprite(state);
    // A replacement takes over the old picture's z-order and visibility, so a swap during a press
    // does not change which state shows. With no old picture, only "normal" starts visible.
    const int z = old != nullptr ? old->zOrder() : 0;
    sprite->setVisible(old != nullptr ? old->isVisible() : state == "normal");
    if (state == "normal") {
        Sprite& normal = setSprite(std::move(sprite));
        normal.setZOrder(z);
        return normal;
    }
    sprite->setPosition(getSprite() != nullptr ? getSprite()->position() : sprite->contentSize().center());
    if (old != nullptr) old->removeFromParent();
    // The weak reference is taken before the move below, after which `sprite` can no longer be
    // dereferenced.
    otherStates_[state] = *sprite;
    return addChild(std::move(sprite), z);
}

Sprite* ButtonLayer::stateSprite(const std::string& state) const {
    if (state == "normal") return getSprite();
    const auto found = otherStates_.find(state);
    return found != otherStates_.end() ? found->second.get() : nullptr;
}

void ButtonLayer::setState(const std::string& state) {
    Sprite* shown = stateSprite(state);
    // Leaving before anything is hidden keeps the present picture when the state has none.
    if (shown == nullptr) return;
    if (Sprite* normal = getSprite()) normal->setVisible(false);
    for (const auto& [name, sprite] : otherStates_) {
        if (sprite) sprite->setVisible(false);
    }
    shown->setVisible(true);
    // The size comes first, because the centre is worked out from it.
    setContentSize(shown->contentSize());
    shown->setPosition(contentSize().center());
}

bool ButtonLayer::onTouchBegan(Point point) {
    const std::string& sound = touchSound.empty() ? defaultTouchSound : touchSound;
    if (!sound.empty()) audio().playEffect(sound);
    if (enableAutoState) setState("selected");
    if (enableOnTouchAnimation) {
        onTouchAnimation();
    } else {
        clickOnPress();
    }
    if (dimOnPress) Utils::setColorDim(*this, true);
    return SpriteLayer::onTouchBegan(point);
}

void ButtonLayer::onTouchAnimation() {
    // A press during a bounce clicks at once. A second bounce would read the half-grown scale
    // below and settle on it.
    if (bounce_.isRunning()) {
        clickOnPress();
        return;
    }
    // The final scale is read before the bounce starts: a button at 0.5 grows to 0.5 * 1.2 = 0.6
    // and returns to 0.5.
    bounce_ =
        runAction(sequence(scaleBy(0.1, 1.2F), scaleTo(0.1, scaleX(), scaleY()), call([this] { clickOnPress(); })));
}

void ButtonLayer::clickOnPress() {
    if (!doClickHandlerOnTouchEnded) notify(clickHandler);
}

void ButtonLayer::onTouchEnded(Point point) {
    if (enableAutoState) setState("normal");
    if (minClickInterval > 0) {
        // `touchHit` refuses a disabled layer, so with an interval of 1 a release at 5 s blocks
        // new touches until 6 s.
        isTouchEnabled = false;
        after(minClickInterval, [this] { isTouchEnabled = true; });
    }
    if (dimOnPress) Utils::setColorDim(*this, false);
    if (doClickHandlerOnTouchEnded) notify(clickHandler);
    SpriteLayer::onTouchEnded(point);
}

TouchSoundScope::TouchSoundScope(const std::string& sound) { env().defaultTouchSound = sound; }
TouchSoundScope::~TouchSoundScope() { env().defaultTouchSound.clear(); }

}  // namespace zorvanta
