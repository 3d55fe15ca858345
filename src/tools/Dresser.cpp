/*
 * Decides whether a tapped item is put on or taken off, and plays the flight of a copy from the
 * button to the model. The garment sprite changes its picture when the copy lands, and the
 * callback runs then too; taking off happens at once.
 */
#include "tools/Dresser.hpp"

#include "engine/Actions.hpp"
#include "engine/Stage.hpp"
#include "platform/Audio.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

Point centerIn(const Node& space, const Node& node) {
    return space.toNodeSpace(node.toWorldSpace(node.contentSize().center()));
}

}  // namespace

void Dresser::pick(const Shelf& shelf, int item, const Node& button) {
    auto& garment = shelf.data.model->child<SpriteLayer>(shelf.data.garment.tag);
    // The new choice is stored and compared with the old one in one step. A garment not picked
    // before yields 0, which matches no item.
    const bool isSameItem = std::exchange(selectedIndex_[&garment], item) == item;
    // After a taking off the item is still the last one picked, so the visibility check is what
    // lets the next tap put it on again.
    if (shelf.data.canTakeOff && garment.isVisible() && isSameItem) {
        garment.setVisible(false);
        notify(shelf.clickCallBack, item, garment);
    } else {
        putOn(shelf, item, button, garment);
    }
}

void Dresser::putOn(const Shelf& shelf, int item, const Node& button, SpriteLayer& garment) {
    const std::string image = formatted(shelf.data.garment.format, item);
    Node& layer = *shelf.layer;
    Sprite& copy = layer.addChild(make<Sprite>(image), 10);
    copy.setPosition(centerIn(layer, button));
    // The copy starts as wide as the button: 100 over a garment of 200 gives 0.5. The lower bound
    // of 1 avoids dividing by zero for a garment without a picture.
    copy.setScale(button.contentSize().width / std::max(1.F, garment.contentSize().width));

    const auto land = [self = Weak(*this), &copy, worn = Weak(garment), image, item, done = shelf.clickCallBack] {
        copy.removeFromParent();
        worn->setSprite(image);
        worn->setVisible(true);
        self->sparkle();
        self->playSelectSound();
        notify(done, item, *worn);
    };
    copy.runAction(
        sequence(spawn(moveTo(0.5, centerIn(layer, garment)), scaleTo(0.5, garment.parent()->scaleX())), call(land)));
}

void Dresser::sparkle() const {
    if (!emitter || emitter->isActive()) return;
    emitter->resetSystem();
    emitter->after(0.5, [&burst = *emitter] { burst.stopSystem(); });
}

void Dresser::playSelectSound() {
    if (putOnCount_++ % 2 == 0) audio().playEffect(formatted("sfx/lv7/%d.mp3", chance().between(1, 9)));
}

}  // namespace zorvanta
