/*
 * Makes mud blobs that slide down and fade, either on a layer of their own over the screen or on a
 * layer that is passed in. Staggered delays set the blobs off in turn, and a separate timer, not
 * the blobs' actions, runs the callback.
 */
#include "tools/Mud.hpp"

#include "core/Environment.hpp"
#include "engine/Actions.hpp"
#include "layers/SpriteLayer.hpp"
#include "platform/Audio.hpp"
#include "platform/Format.hpp"

namespace zorvanta {

void createStartPageMud(Node* parent, float scale, const Callback& done) {
    constexpr Seconds gap = 0.2;
    if (parent == nullptr) return;
    auto& layer = parent->addChild(make<SpriteLayer>(env().canvasSize), 100000);
    layer.setPosition(env().canvasCenter);
    audio().playEffect("sfx/sound effect/mud.mp3");
    int number = 0;
    for (const float shift : {0.F, -100.F, 100.F}) {
        // The old value sets the delay before the increment, so the delays are 0, 0.2 and 0.4 s
        // while pictures, z-orders and tags run from 1 to 3.
        const Seconds start = gap * number++;
        auto& blob = layer.addChild(make<Sprite>(formatted("spa/start page mud/%d.png", number)), number, number);
        blob.setScale(scale);
        blob.setPosition(env().visibleCenter + Point{shift, 0});
        const float fall = env().visibleCenter.y + blob.contentSize().height;
        blob.runAction(sequence(delay(start), spawn(moveBy(4, {0, -fall}), fadeOut(3))));
    }
    if (!done) return;
    // The last blob starts at 0.4 s, so the callback runs at 2.9 s, during the slide. The layer
    // goes at 8.4 s, well after that slide has ended at 4.4 s.
    layer.after(2 * gap + 2.5, done);
    layer.runAction(sequence(delay(2 * gap + 8), removeSelf()));
}

void mudDrop(Node& layer, const Callback& done) {
    struct Blob {
        const char* image;
        Point offset;
        int z;
        Seconds start;
    };
    constexpr std::array blobs{Blob{"spa/toolbox/mud-1.png", {0, 0}, 10100, 0.1},
                               Blob{"spa/toolbox/mud-2.png", {60, -20}, 10101, 0.3},
                               Blob{"spa/toolbox/mud-3.png", {80, -55}, 10102, 0.5}};
    audio().playEffect("sfx/tool/mud.mp3");
    const Point middle = layer.contentSize().center();
    for (const Blob& blob : blobs) {
        auto& sprite = layer.addChild(make<Sprite>(blob.image), blob.z);
        sprite.setPosition(middle + blob.offset);
        sprite.setVisible(false);
        // The fade outlasts the slide by a second, so a blob fades out fully only after it has
        // come to rest.
        sprite.runAction(sequence(delay(blob.start), showNode(), spawn(moveBy(4, {0, -middle.y}), fadeOut(5))));
    }
    layer.after(blobs.back().start, done);
}

}  // namespace zorvanta
