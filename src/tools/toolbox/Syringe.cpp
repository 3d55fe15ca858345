/*
 * Injects each spot that the tool touches. The tool freezes and hides while a proxy syringe
 * empties at the spot in three half-second steps; then the tool returns and the treated spots
 * vanish.
 */
#include "engine/Actions.hpp"
#include "tools/toolbox/ProxyOperation.hpp"
#include "tools/toolbox/ToolBox.hpp"

namespace zorvanta {
namespace {

constexpr int syringeTag = 50000;
constexpr const char* fullSyringe = "spa/toolbox/9b.png";

class Syringe : ProxyOperation {
public:
    Syringe(ToolLayer& tool, SyringeParams params)
        : ProxyOperation(tool),
          params_(std::move(params)),
          spots_(tool, params_.dropData, required(params_.parentLayer, "parentLayer"),
                 {.moreTouchSpace = 60,
                  .hitOneCallBack = [this](DropThing& spot, Point finger) { inject(spot, finger); }}) {
        wireHandling(tool, params_.handling);
        tool.resetOriginalState = [this] {
            // `recallTool` reads `hasTouch_`, so the flag may be cleared only afterwards.
            recallTool();
            hasTouch_ = false;
        };
    }

private:
    void inject(DropThing& spot, Point finger) {
        freezeTool();
        treated_.emplace_back(spot);
        SpriteLayer& syringe = showProxy(*params_.parentLayer, syringeTag, fullSyringe);
        const auto pressTo = [&syringe](const char* image) {
            return sequence(delay(0.5), call([&syringe, image] { syringe.setSprite(image); }));
        };
        syringe.setCorner(spot.position());
        // One move can hit several spots. Each hit restarts the proxy's sequence and drops the
        // previous one with its `finish`, so the last sequence alone ends the treatment and hides
        // all the spots collected in `treated_`.
        syringe.stopAllActions();
        syringe.runAction(sequence(pressTo("spa/toolbox/9c.png"), pressTo("spa/toolbox/9d.png"),
                                   pressTo("spa/toolbox/9e.png"),
                                   call(whileAlive([this, finger] { finish(finger); }))));
    }

    void finish(Point finger) {
        proxy_->setSprite(fullSyringe);
        giveToolBack(finger);
        hideTreated();
        // Asked here and not through `allHitCallBack`, which would fire at the touch, before the
        // syringe has emptied.
        if (spots_.allHit()) notify(params_.doneCallBack);
    }

    SyringeParams params_;
    TargetHits spots_;
};

}  // namespace

void ToolBox::performSyringe(const SyringeParams* params) {
    ToolLayer& tool = toolOf(params);
    tool.own<Syringe>(tool, *params);
}

}  // namespace zorvanta
