#pragma once

#include "layers/Layer.hpp"
#include "native/EnhancedRenderTexture.hpp"

namespace zorvanta {

/// A picture that a brush wears away or paints in, placed by its centre. Tools paint it from outside; made a touch
/// responder, it also scratches under the finger.
class ScratchLayer : public Layer {
public:
    ScratchLayer() { setPlacedByCorner(false); }

    /// The picture starts whole and is erased, rather than starting empty and being painted in.
    bool scratchOut = true;
    /// A held finger scratches at every step, rather than at each touch event.
    bool scratchesPerFrame = false;
    Ptr<Sprite> scratchSprite;
    Ptr<Sprite> brushSprite;

    /// Takes the picture's size. The canvas is made once, for the first picture.
    void setupScratch(bool doSetBrushSprite);
    void resetBrush(Ptr<Sprite> brush);
    /// Back to the start: the whole picture, or nothing.
    void reset();

    /// The canvas. Asking before `setupScratch` is an error.
    EnhancedRenderTexture& renderTexture() const { return *renderTexture_; }
    float getPercentageTransparent(float transparentAlpha = EnhancedRenderTexture::defaultTransparentAlpha) const {
        return renderTexture_->getPercentageTransparent(transparentAlpha);
    }

    bool onTouchBegan(Point point) override;
    void onTouchMoved(Point point) override;
    void onTouchEnded(Point point) override;

protected:
    void onEnter() override;
    void onExit() override;
    void update(Seconds time) override;

private:
    const Image* picture() const;
    void follow(Point finger);
    void doScratch();

    Weak<EnhancedRenderTexture> renderTexture_;
    BrushMask brush_;
    Point scratchPoint_;
    bool scratchBegan_ = false;
};

}  // namespace zorvanta
