/*
 * Swaps one sprite's picture and position by mood, and shows the teeth, if the model has them,
 * only for a laugh.
 */
#include "rounds/Face.hpp"

#include "engine/Stage.hpp"

namespace zorvanta {

Face::Face(Node& model, const LayoutData& layout, const FaceData& data)
    : sprite_(&model.child<SpriteLayer>(layout[data.calm].tag)),
      teeth_(data.teethTag ? &model.child(*data.teethTag) : nullptr) {
    const auto look = [&](const std::string& item) {
        return Look{data.folder + "/" + item + ".png", layout[item].position};
    };
    // In the order of Mood, whose value is the index in setFace.
    looks_ = {look(data.calm), look("sad"), look("laugh")};
}

void Face::setFace(Mood mood) const {
    const Look& look = looks_.at(static_cast<std::size_t>(mood));
    sprite_->setSprite(look.image);
    sprite_->setPosition(look.center);
    if (teeth_ != nullptr) teeth_->setVisible(mood == Mood::laughing);
}

void Face::cheerUp() const { setFace(chance().pick(std::array{Mood::calm, Mood::laughing})); }

void Face::laughBriefly() const {
    setFace(Mood::laughing);
    // The timer holds a copy, so this Face needn't outlive it. A mood set within that second gives
    // way to calm.
    sprite_->after(1, [face = *this] { face.setFace(Mood::calm); });
}

}  // namespace zorvanta
