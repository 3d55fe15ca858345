/*
 * Treats a wound by erasing its layer under a spraying tool. The pick-up starts the spray and the
 * release stops it and sets off sparkles, while the strokes report how much has been erased. The
 * box carries two flags for others to read: didHurtFinished stays set once the wound has gone, and
 * needPlayLoopSound is up only before that.
 */
#include "engine/Actions.hpp"
#include "engine/ParticleSystem.hpp"
#include "layers/Sparkles.hpp"
#include "platform/Audio.hpp"
#include "tools/toolbox/Scrubbing.hpp"
#include "tools/toolbox/ToolBox.hpp"
#include "tools/toolbox/ToolOperation.hpp"

namespace zorvanta {
namespace {

class Wound : ToolOperation {
public:
    Wound(ToolLayer& tool, ToolBox& box, WoundParams params)
        : ToolOperation(tool), box_(box), params_(std::move(params)) {
        constexpr int sprayTag = 1050;
        spray_ = tool.addChild(make<ParticleSystem>("particles/spraying.plist"), sprayTag, sprayTag);
        spray_->setPosition({35, 120});
        // The spray stays off until the first pick-up.
        spray_->stopSystem();
        playLoopSoundOver(tool, *params_.parentLayer, "sfx/tool/hair.mp3");
        tool.addTouchBeganAction([this](Point) { onPickUp(); });
        tool.addTouchEndedAction([this](Point) { onRelease(); });
        scrubAndLog(tool, *params_.woundLayer, {.brush = params_.brush, .scratchOpacity = 0.8F},
                    [this](float fraction) { judge(fraction); });
    }

private:
    void onPickUp() {
        params_.handling.beganImg.showOn(tool_);
        // After healing, a new pick-up must not raise the loop sound flag again, since judge() has
        // lowered it.
        if (!box_->didHurtFinished) box_->needPlayLoopSound = true;
        spray_->resetSystem();
        notify(params_.handling.beganCallBack);
        audio().playEffect("sfx/spa/13 - Ouch.mp3");
    }

    void onRelease() {
        params_.handling.endedImg.showOn(tool_);
        notify(params_.handling.endedCallBack);
        spray_->stopSystem();
        sparkle();
    }

    void sparkle() const {
        constexpr Seconds lastSparkleTime = 3;
        auto& burst = params_.parentLayer->addChild(make<ParticleSystem>(sparklesPath()), 100);
        burst.setPosition(env().canvasCenter);
        // The burst emits for 1.2 s and is removed 3 s later, which leaves the last sparkles time
        // to fade. The actions run on the burst itself, so the captured reference holds for as
        // long as they do.
        burst.runAction(
            sequence(delay(1.2), call([&burst] { burst.stopSystem(); }), delay(lastSparkleTime), removeSelf()));
    }

    void judge(float fraction) {
        // Nearly all is enough: 0.98 is ignored, 0.99 heals.
        if (fraction < 0.99F) return;
        box_->didHurtFinished = true;
        box_->needPlayLoopSound = false;
        notify(params_.doneCallBack);
    }

    Weak<ToolBox> box_;
    WoundParams params_;
    Weak<ParticleSystem> spray_;
};

}  // namespace

void ToolBox::performWound(const WoundParams* params) {
    ToolLayer& tool = toolOf(params);
    requireGiven(params->woundLayer, "woundLayer");
    requireGiven(params->parentLayer, "parentLayer");
    params->handling.requirePictures();
    tool.own<Wound>(tool, *this, *params);
}

}  // namespace zorvanta
