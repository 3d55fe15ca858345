/*
 * Erases a picture, or paints it in, by stamping a brush mask on a canvas under the finger.
 * `setupScratch` has to come first, because it makes the canvas that `reset` fills or clears and
 * that scratching writes to. A touch event stores the finger's point and stamps at once, or, with
 * `scratchesPerFrame`, leaves the stamping to `update` for as long as the finger is down.
 */
#include "layers/ScratchLayer.hpp"

#include "platform/Log.hpp"

namespace zorvanta {

void ScratchLayer::setupScratch(bool doSetBrushSprite) {
    if (!scratchSprite) throw std::logic_error("a scratch layer needs its picture before it is set up");
    setContentSize(scratchSprite->contentSize());
    if (!renderTexture_) {
        renderTexture_ = addChild(make<EnhancedRenderTexture>(contentSize()));
        renderTexture_->setPosition(contentSize().center());
    }
    renderTexture_->path = scratchSprite->picturePath();
    if (doSetBrushSprite) resetBrush(brushSprite);
}

void ScratchLayer::resetBrush(Ptr<Sprite> brush) {
    brushSprite = std::move(brush);
    // Only the horizontal scale reaches the mask.
    brush_ = brushSprite ? BrushMask::of(*brushSprite, brushSprite->scaleX()) : BrushMask{};
}

const Image* ScratchLayer::picture() const {
    return scratchSprite && scratchSprite->frame().texture ? &scratchSprite->frame().texture->pixels() : nullptr;
}

void ScratchLayer::reset() {
    // Without a picture there is nothing to fill with, so an erasing layer is cleared as well.
    if (const Image* whole = scratchOut ? picture() : nullptr) {
        renderTexture_->fill(*whole);
    } else {
        renderTexture_->clear();
    }
}

void ScratchLayer::doScratch() {
    EnhancedRenderTexture& canvas = *renderTexture_;
    if (scratchOut) {
        canvas.stamp(brush_, scratchPoint_, [](Rgba pixel, std::uint8_t coverage, int, int) {
            // The colour stays and only alpha drops: full coverage of 255 multiplies it by 0, and
            // partial coverage wears it down further with each stamp.
            return Rgba{pixel.r, pixel.g, pixel.b, multiply(pixel.a, 255 - coverage)};
        });
    } else if (const Image* source = picture()) {
        canvas.stamp(brush_, scratchPoint_, [&](Rgba pixel, std::uint8_t coverage, int x, int y) {
            return blendOver(canvas.centred(*source)(x, y), coverage, pixel);
        });
    }
}

void ScratchLayer::follow(Point finger) {
    scratchPoint_ = toNodeSpace(finger);
    if (!scratchesPerFrame) doScratch();
}

bool ScratchLayer::onTouchBegan(Point point) {
    scratchBegan_ = true;
    follow(point);
    return Layer::onTouchBegan(point);
}

void ScratchLayer::onTouchMoved(Point point) {
    follow(point);
    Layer::onTouchMoved(point);
}

void ScratchLayer::onTouchEnded(Point point) {
    scratchBegan_ = false;
    Layer::onTouchEnded(point);
}

void ScratchLayer::onEnter() {
    cclog("register scratch tick callback for layer tag %d", tag());
    // The flag is read on entering, so it has to be set before then for `update` to take over the
    // stamping.
    setUpdating(scratchesPerFrame);
}

void ScratchLayer::onExit() { cclog("unregister scratch tick callback for layer tag %d", tag()); }

void ScratchLayer::update(Seconds /*time*/) {
    if (scratchBegan_) doScratch();
}

}  // namespace zorvanta
