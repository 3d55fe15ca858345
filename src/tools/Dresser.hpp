#pragma once

#include <functional>
#include <map>

#include "engine/ParticleSystem.hpp"
#include "layers/SpriteLayer.hpp"
#include "tools/DressData.hpp"

namespace zorvanta {

/// Runs after each putting on and taking off.
using DressCallBack = std::function<void(int item, SpriteLayer& garment)>;

/// The category that a dress bench has on offer.
struct Shelf {
    int category = 0;
    DressCategoryData data;
    /// Where garments fly.
    Weak<Node> layer;
    DressCallBack clickCallBack;
};

/// Puts garments on a model and takes them off.
class Dresser : public Lifetime {
public:
    /// Bursts when a garment lands.
    Weak<ParticleSystem> emitter;

    /// Takes the item off if it is worn and may come off. Otherwise a copy flies from `button` onto the model.
    void pick(const Shelf& shelf, int item, const Node& button);

private:
    void putOn(const Shelf& shelf, int item, const Node& button, SpriteLayer& garment);
    void sparkle() const;
    void playSelectSound();

    /// The item last picked for each garment sprite. What a model wears from the start has not been picked.
    std::map<const Node*, int> selectedIndex_;
    int putOnCount_ = 0;
};

}  // namespace zorvanta
