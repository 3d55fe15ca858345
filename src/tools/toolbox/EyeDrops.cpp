/*
 * Treats eyes with a dropper that stands in for the tool. Touching an eye freezes the tool and
 * shows the dropper beside it; each tap then squeezes out a drop and moves to the next picture.
 * When the third drop has landed, the tool is given back and the treated eye is hidden. One tap
 * count and one drop sprite serve all the eyes, so the count goes back to 0 for each.
 */
#include <array>

#include "engine/Actions.hpp"
#include "tools/toolbox/ProxyOperation.hpp"
#include "tools/toolbox/ToolBox.hpp"

namespace zorvanta {
namespace {

constexpr int dropperTag = 20000;
constexpr int dropTag = 20001;
constexpr float tilt = 45;
constexpr std::array squeezedDropper{"spa/toolbox/6g.png", "spa/toolbox/6i.png", "spa/toolbox/6c.png"};

class EyeDrops : ProxyOperation {
public:
    EyeDrops(ToolLayer& tool, EyeLiquidParams params)
        : ProxyOperation(tool),
          params_(std::move(params)),
          eyes_(tool, params_.dropData, required(params_.parentLayer, "parentLayer"),
                {.moreTouchSpace = params_.moreTouchSpace,
                 .hitOneCallBack = [this](DropThing& eye, Point) { takeEye(eye); }}) {
        wireHandling(tool, params_.handling);
        tool.resetOriginalState = [this] { reset(); };
    }

private:
    void takeEye(DropThing& eye) {
        freezeTool();
        treated_.emplace_back(eye);
        touchCount_ = 0;
        SpriteLayer& dropper = showProxy(*params_.parentLayer, dropperTag, "spa/toolbox/6b.png");
        dropper.setRotation(tilt);
        dropper.setCorner(eye.position() + Point{20, 0});
        // The dropper belongs to the parent layer and can outlast this operation, so its tap goes
        // through `whileAlive`.
        const auto onTap = whileAlive([this](Point finger) { squeeze(finger); });
        dropper.touchBeganHandler = [onTap](Point finger) {
            onTap(finger);
            return true;
        };
        // Read after `setCorner`, which has just moved the dropper.
        dropStart_ = dropper.position() - Point{40, 40};
        drop().setPosition(dropStart_);
    }

    Node& drop() const {
        if (Node* made = params_.parentLayer->findChild(dropTag)) return *made;
        Node& drop = params_.parentLayer->addChild(make<Sprite>("spa/toolbox/6e.png"), tool_.zOrder() + 1, dropTag);
        drop.setRotation(tilt);
        drop.setVisible(false);
        return drop;
    }

    bool isEmpty() const { return touchCount_ == squeezedDropper.size(); }

    void squeeze(Point finger) {
        if (isEmpty()) return;
        proxy_->setSprite(squeezedDropper[touchCount_++]);
        // A quick tap cuts the drop before it short, and that one never reports its landing. The
        // third tap makes the count 3 and further taps are refused, so none of them can cut off
        // the landing that ends the treatment.
        drop().stopAllActions();
        drop().runAction(sequence(place(dropStart_), showNode(), moveBy(0.2, {-20, -20}), scaleTo(0.2, 1.2F),
                                  hideNode(), call(whileAlive([this, finger] { onDropLanded(finger); }))));
    }

    void onDropLanded(Point finger) {
        if (!isEmpty()) return;
        giveToolBack(finger);
        hideTreated();
        // Asked at the landing and not at the hit, so that the last eye gets its drops first.
        if (eyes_.allHit()) notify(params_.doneCallBack);
        touchCount_ = 0;
    }

    void reset() {
        recallTool();
        hasTouch_ = false;
        touchCount_ = 0;
        treated_.clear();
    }

    // Must stay declared before `eyes_`, which is built from it.
    EyeLiquidParams params_;
    TargetHits eyes_;
    Point dropStart_;
    std::size_t touchCount_ = 0;
};

}  // namespace

void ToolBox::performDropEyeLiquid(const EyeLiquidParams* params) {
    ToolLayer& tool = toolOf(params);
    tool.own<EyeDrops>(tool, *params);
}

}  // namespace zorvanta
