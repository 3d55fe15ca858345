/*
 * Passes input and time from the host to the router, director and scheduler, and lists the current
 * picture. Nodes removed meanwhile wait in removed_ until the end of touch(), backKey() or step(),
 * so a callback can remove the very node that runs it. During a fade, list() lays a black quad
 * over the scene.
 */
#include "engine/Stage.hpp"

#include "platform/Audio.hpp"
#include "platform/Renderer.hpp"

namespace zorvanta {

void Stage::touch(TouchPhase phase, Point point) {
    if (!director.isFading()) input.touch(phase, point);
    releaseRemoved();
}

void Stage::backKey() {
    if (!director.isFading()) input.backKey();
    releaseRemoved();
}

void Stage::step(Seconds time) {
    // While paused, the director still gets a step, of zero length.
    if (director.step(scheduler.isPaused() ? 0 : time)) {
        // Removed nodes may hold the last use of a texture, so they go before unused textures are
        // looked for.
        releaseRemoved();
        textures.removeUnusedTextures();
        audio().releaseIdleEffects();
    }
    scheduler.step(time);
    releaseRemoved();
}

void Stage::list(Frame& frame) const {
    const Rect screen = Rect::at({}, size_);
    if (const Node* scene = director.shownScene()) scene->list({.clip = screen}, frame);
    if (director.isFading()) {
        const auto alpha = static_cast<std::uint8_t>(255 * director.darkness());
        frame.push_back(View{.tint = {0, 0, 0, alpha}, .clip = screen}.quad(screen));
    }
}

void Stage::clear() {
    director.clear();
    releaseRemoved();
}

// A dying node may remove others.
void Stage::releaseRemoved() {
    while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

Image renderToImage(const Node& node, Size size) {
    Frame frame;
    node.list({.clip = Rect::at({}, size)}, frame);
    return renderer().capture(frame, size);
}

}  // namespace zorvanta
