/*
 * Lets a held tool erase or paint a scratch layer. A pick-up makes a painter from the brush, each
 * move stamps at the tool's point and may report progress, and the release drops the painter. The
 * tool owns the object that holds this state, so its touch handlers can refer to it.
 */
#include "tools/Scratching.hpp"

#include "native/Scribble.hpp"

namespace zorvanta {
namespace {

class Scratching {
public:
    Scratching(ToolLayer& tool, ScratchLayer& scratch, ScratchParams params)
        : tool_(tool),
          scratch_(scratch),
          params_(std::move(params)),
          opacity_(params_.scratchOpacity.value_or(params_.scratchOut ? 0.9F : 1)) {
        tool.timesAfterCheckFlag = false;
        tool.addTouchBeganAction([this](Point) { onBegan(); });
        tool.addTouchMovedAction([this](Point) { onMoved(); });
        tool.addTouchEndedAction([this](Point) { onEnded(); });
    }

private:
    // Painting in at 0.6 blends; erasing at 0.9 does not, nor does painting in at 1.
    bool isBlending() const { return !params_.scratchOut && opacity_ < 1; }

    Ptr<Sprite> brush() const {
        const auto* given = std::get_if<Ptr<Sprite>>(&params_.brush);
        auto sprite = given != nullptr ? *given : std::get<1>(params_.brush)();
        if (!sprite) throw std::logic_error("a scratching tool has no brush");
        return sprite;
    }

    void onBegan() {
        if (tool_.hadDone) return;
        tool_.timesAfterCheckFlag = true;
        painter_ = std::make_unique<Scribble>(brush());
        painter_->getBrush().setOpacity(255 * opacity_);
        // The canvas is saved at pick-up, before the first stamp of the stroke changes it.
        if (isBlending()) painter_->saveCanvasTexture(scratch_->renderTexture());
    }

    void onMoved() {
        if (tool_.hadDone || !painter_) return;
        if (params_.eraseOnScratch) paint(BrushType::eraser, 0);
        paint(params_.scratchOut ? BrushType::eraser : BrushType::brush, opacity_);
        // A move counts only if an interval is set and the tool's flag is on. With an interval of
        // 10 the tenth counted move reports and starts again from 0. A release does not clear the
        // count, so 6 moves in one hold and 4 in the next also make ten.
        if (!params_.timesAfterCheck || !tool_.timesAfterCheckFlag || ++moves_ < *params_.timesAfterCheck) return;
        moves_ = 0;
        notify(params_.percentageCallback, scratch_->getPercentageTransparent());
    }

    void onEnded() {
        painter_.reset();
        if (!tool_.hadDone) tool_.timesAfterCheckFlag = false;
    }

    // Sets the opacity again for every stamp, because the clearing pass of eraseOnScratch leaves
    // the brush at 0 just before the real one.
    void paint(BrushType type, float opacity) {
        if (!scratch_->scratchSprite) return;
        // Tools share their brushes.
        painter_->getBrush().setOpacity(255 * opacity);
        painter_->setBrushType(type, isBlending());
        painter_->paint(*scratch_->scratchSprite, scratch_->renderTexture(), tool_.toolPoint);
    }

    ToolLayer& tool_;
    Weak<ScratchLayer> scratch_;
    ScratchParams params_;
    float opacity_;
    std::unique_ptr<Scribble> painter_;
    int moves_ = 0;
};

}  // namespace

void performScratch(ToolLayer& tool, ScratchLayer& scratch, ScratchParams params) {
    tool.own<Scratching>(tool, scratch, std::move(params));
}

}  // namespace zorvanta
