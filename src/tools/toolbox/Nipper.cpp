/*
 * Picks twigs off a patient one at a time and carries them to the tray. Touching a thing hides it,
 * marks it with `isDrop` and hangs a twig on the tool; over the tray that twig is exchanged for
 * one lying there. The tool stays out until the last twig has been dropped, and the release after
 * that thanks the player and ends the job.
 */
#include "engine/Stage.hpp"
#include "platform/Audio.hpp"
#include "tools/toolbox/ComponentOperation.hpp"

namespace zorvanta {
namespace {

constexpr int carriedTag = 1;

Ptr<Sprite> makeTwig() { return make<Sprite>(textures().spriteFrame("branch1.png")); }

class Nipper : ComponentOperation<NipperParams> {
public:
    Nipper(ToolLayer& tool, ToolBox& box, const Ptr<const NipperParams>& params)
        : ComponentOperation(tool, box, params), thingCount_(std::ssize(params->dropThings)) {
        textures().addSpriteFrames("spa/toolbox/branches.plist", "spa/toolbox/branches.png");
        tool.addTouchBeganAction([this](Point) { onPickUp(); });
        // Dropping comes before catching, so a nipper emptied by this move can take the next thing
        // at once, while a loaded one takes nothing.
        tool.addTouchMovedAction([this](Point) {
            if (isCarrying()) dropIfOverTray();
            if (!isCarrying()) catchThingAtTip();
        });
        tool.addTouchEndedAction([this](Point) { onRelease(); });
        tool.resetOriginalState = [this] { reset(); };
    }

private:
    // The tagged child is the sole record of carrying, so whatever adds or removes it also changes
    // this answer.
    bool isCarrying() const { return tool_.findChild(carriedTag) != nullptr; }
    // Null entries count as taken, so they cannot hold up the end: with three things, one null and
    // two marked, 3 >= 3 holds.
    bool areAllTaken() const {
        return std::ranges::count_if(params_->dropThings, [](const auto& thing) { return !thing || thing->isDrop; }) >=
               thingCount_;
    }

    void onPickUp() {
        faceSwitch(PatientFace::displeased);
        claimBench();
        if (!areAllTaken()) tool_.restoreOnTouchEnded = false;
        params_->snippingSprite.showOn(tool_);
        requireGiven(box().components().winkEyes, "winkEyes");
        notify(box().components().winkEyes, false);
        box().showTheTrayOnly();
    }

    void dropIfOverTray() {
        const Point at = box().tray().toNodeSpace(tool_.toWorldSpace({10, 40}));
        // In the tray's space (60, 100) lets the twig fall, while (10, 100) and (60, 150) do not.
        if (at.x < 20 || at.y > 140) return;
        params_->snippingSprite.showOn(tool_);
        tool_.child(carriedTag).removeFromParent();
        box().dropToTheTray(makeTwig(), at);
        if (areAllTaken()) tool_.restoreOnTouchEnded = true;
    }

    void catchThingAtTip() {
        const auto isCatchable = [this](const auto& thing) {
            return thing && !thing->isDrop && tipTouches(tool_, *thing, 6);
        };
        const auto found = std::ranges::find_if(params_->dropThings, isCatchable);
        if (found == params_->dropThings.end()) return;
        playIfGiven(params_->playSoundWhenCatch);
        tool_.addChild(makeTwig(), 1, carriedTag).setPosition(tool_.toolPointLocal + Point{-10, 16});
        (*found)->isDrop = true;
        (*found)->setVisible(false);
        params_->catchSprite.showOn(tool_);
    }

    void onRelease() {
        params_->normalSprite.showOn(tool_);
        // The last thing counts as taken while its twig still hangs on the tool, hence the second
        // test.
        if (!areAllTaken() || isCarrying()) return;
        audio().playEffect("sfx/spa/3- Thanks.mp3");
        tickRow();
        hideTrayAndReleaseBench();
    }

    void reset() {
        tool_.restoreOnTouchEnded = true;
        placeOnBench(params_->job.toolIndex);
        // The carried twig is discarded, but the thing it came from remains marked as taken.
        if (isCarrying()) tool_.child(carriedTag).removeFromParent();
    }

    std::ptrdiff_t thingCount_;
};

}  // namespace

void ToolBox::performNipWithNipper(const Ptr<const NipperParams>& params) { assignOperation<Nipper>(*this, params); }

}  // namespace zorvanta
