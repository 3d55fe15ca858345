/*
 * Lets a single cut bring the branches down. The first hit drops the branch it touched and sets a
 * timer for each of the others still hanging; a later hit on a fallen one sets it sinking again.
 * When all have been hit the done sound plays, and the callback follows 2.4 s later. A reset makes
 * the next cut a first one again.
 */
#include <set>

#include "core/Environment.hpp"
#include "engine/Actions.hpp"
#include "platform/Audio.hpp"
#include "tools/toolbox/ToolBox.hpp"
#include "tools/toolbox/ToolOperation.hpp"

namespace zorvanta {
namespace {

void park(Node& broom) {
    // Stopped first, so that no running action moves or shows the broom again.
    broom.stopAllActions();
    broom.setVisible(false);
    broom.setRotation(0);
    broom.setCorner({iOSValue(640, 640, 768), iOSValue(-10, -10, 20)});
}

class Branches : ToolOperation {
public:
    Branches(ToolLayer& tool, BranchParams params)
        : ToolOperation(tool),
          params_(std::move(params)),
          branches_(tool, params_.dropData, required(params_.parentLayer, "parentLayer"),
                    {.moreTouchSpace = params_.moreTouchSpace,
                     .hitOneCallBack = [this](DropThing& branch, Point) { onCut(branch); },
                     .allHitCallBack = [this] { complete(); }}) {
        const ToolHandling& handling = params_.handling;
        wireHandling(tool, {.beganImg = handling.beganImg,
                            .endedImg = handling.endedImg,
                            .beganCallBack = [this] { onPickUp(); },
                            .endedCallBack = handling.endedCallBack});
        tool.resetOriginalState = [this] { reset(); };
    }

private:
    void onPickUp() {
        playIfGiven(params_.beganEffect);
        notify(params_.handling.beganCallBack);
        remark_.say();
    }

    void onCut(DropThing& branch) {
        audio().playEffect("sfx/tool/hair.mp3");
        // A branch hit before its timer has fired fits neither case, and is left to fall when the
        // timer comes.
        if (!std::exchange(hasTouchOne_, true)) {
            dropAllFrom(branch);
        } else if (fallen_.contains(branch.index)) {
            // Being taken has stopped its fall, and it must not hang in the air.
            branch.runAction(sinkAndFade(branch));
        }
    }

    void dropAllFrom(DropThing& first) {
        drop(first);
        int place = 0;
        for (const auto& other : branches_.targets()) {
            // Skipped branches count too, so the delay follows the place in the list: if the
            // second of four is cut first, the others fall after 0.7, 1.1 and 1.3 s.
            ++place;
            if (!other || other.get() == &first || other->isDrop) continue;
            tool_.after(0.5 + 0.2 * place, [this, other] {
                if (other) drop(*other);
            });
        }
    }

    void drop(DropThing& branch) {
        fallen_.insert(branch.index);
        branch.stopAllActions();
        // `sinkAndFade` reads x now, before the jump: a branch at x 200 hops to 210 and drifts
        // back to 200 as it sinks.
        branch.runAction(sequence(jumpBy(0.5, {10, 80}, 20, 1), sinkAndFade(branch)));
    }

    Action sinkAndFade(const Node& branch) const {
        return sequence(moveTo(1.5, {branch.position().x, params_.moveToY}), fadeTo(1, 0));
    }

    void complete() {
        playIfGiven(params_.doneEffect);
        tool_.after(2.4, [this] { notify(params_.doneCallBack); });
    }

    void reset() {
        notify(params_.resetCallBack);
        tool_.restoreOnTouchEnded = true;
        for (DropThing* branch : getOneByOneLayers(params_.dropData, *params_.parentLayer)) {
            branch->stopAllActions();
            branch->setRotation(0);
        }
        if (params_.broomLayer) park(*params_.broomLayer);
        remark_.rearm();
        hasTouchOne_ = false;
        fallen_.clear();
    }

    // Must stay declared before `branches_`, which is built from it: members are initialised in
    // the order of declaration.
    BranchParams params_;
    TargetHits branches_;
    PatientRemark remark_{"sfx/spa/3 - Oh, my hair.mp3"};
    std::set<int> fallen_;
    bool hasTouchOne_ = false;
};

}  // namespace

void ToolBox::performBranch(const BranchParams* params) {
    ToolLayer& tool = toolOf(params);
    params->handling.requirePictures();
    // The operation takes a copy, so the caller's record need not outlast this call.
    tool.own<Branches>(tool, *params);
}

}  // namespace zorvanta
