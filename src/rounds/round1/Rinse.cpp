/*
 * Plays the rinsing of a mouth with a cup that slides in on a tray. Once the cup is dragged to the
 * mouth, one sequence takes over and runs through sip, gargle and spit to finish. Its steps hold
 * this object's address, so it must live until onDone is called.
 */
#include "rounds/round1/Rinse.hpp"

#include "engine/Actions.hpp"
#include "platform/Audio.hpp"
#include "tools/Dish.hpp"
#include "tools/ToolAreas.hpp"

namespace zorvanta {
namespace {

constexpr Point placeOnTray{150, 130};
constexpr float trayHeight = 150;

ToolLayer& addCup(const SpriteLayer& tray) {
    auto cup = make<ToolLayer>("level1/cup/1.png", ToolOptions{.toolPointLocal = Point{45, 130}});
    cup->setPosition(placeOnTray);
    cup->setTouchPriority(1);
    // The tray's sprite takes ownership of the cup, so the cup travels with it.
    return tray.child(SpriteLayer::spriteTag).addChild(std::move(cup), 10);
}

Action picture(SpriteLayer& layer, const char* image) {
    return call([&layer, image] { layer.setSprite(image); });
}

Action sound(const char* path) {
    return call([path] { audio().playEffect(path); });
}

}  // namespace

Rinse::Rinse(RinseData data) : data_(std::move(data)), cup_(addCup(data_.tray)) {
    data_.background.addToTouchResponders(cup_);
    moveDish(data_.tray, dishIn(data_.tray, trayHeight));
    actionInsideArea(cup_, {.rect = data_.mouth}, {.inside = [this](Point) { start(); }});
}

void Rinse::start() {
    // The first touch of the mouth switches dragging off, and later calls find it off and leave.
    if (!std::exchange(cup_.moveOnTouch, false)) return;
    cup_.isTouchEnabled = false;
    cup_.runAction(sequence(sip(), gargle(), spit(), call([this] { finish(); })));
}

Action Rinse::sip() {
    // The mouth is given in world coordinates, but the cup moves in those of its parent.
    return sequence(moveTo(0.2, cup_.parent()->toNodeSpace(data_.mouth.center())), picture(cup_, "level1/cup/2.png"),
                    sound("sfx/tool/tooth/1 - drinking.mp3"), delay(1), picture(cup_, "level1/cup/3.png"), delay(1),
                    picture(cup_, "level1/cup/4.png"));
}

Action Rinse::gargle() {
    // The cup goes back to its place while she gargles, so that the tray can carry it away
    // afterwards.
    return sequence(call(data_.onGargle), sound("sfx/tool/tooth/2 - tooth_gragling.mp3"), moveTo(0.2, placeOnTray),
                    delay(2.5));
}

Action Rinse::spit() {
    const auto clearAway = [this] { moveDish(data_.tray, dishOut(data_.tray, trayHeight)); };
    return sequence(call(clearAway), call([this] { splash(); }), delay(0.5),
                    sound("sfx/tool/tooth/3 - tooth_spiting.mp3"));
}

void Rinse::splash() const {
    auto& water = data_.background.addChild(make<Sprite>("level1/cup/water.png"), 100);
    water.setPosition(data_.mouth.center());
    // The water lasts 1.3 seconds, but finish follows 0.5 seconds after the splash, so the sprite
    // has to remove itself.
    water.runAction(sequence(delay(0.5), fadeOut(0.8), removeSelf()));
}

void Rinse::finish() {
    // Undoes the registration made in the constructor, while the cup surely still exists. Nothing
    // may use cup_ after its removal.
    data_.background.removeFromTouchResponders(cup_);
    cup_.removeFromParent();
    notify(data_.onDone);
}

}  // namespace zorvanta
