/*
 * Cleans two ears with one bud, a load at a time. A move over a dirty ear hides its dirt and hangs
 * a cerumen sprite on the bud; that child is the state that decides whether the next moves look
 * for an ear or for the tray. Each drop on the tray raises a count kept by the box, and the second
 * one ticks the row. The release then lays the bud down, sends the tray away and frees the bench.
 */
#include "platform/Audio.hpp"
#include "tools/toolbox/ComponentOperation.hpp"
#include "tools/toolbox/Transforms.hpp"

namespace zorvanta {
namespace {

constexpr int cerumenTag = 101;
constexpr Point cerumenPlace{90, 80};
constexpr int earCount = 2;

class CottonBud : ComponentOperation<CottonBudParams> {
public:
    CottonBud(ToolLayer& tool, ToolBox& box, const Ptr<const CottonBudParams>& params)
        : ComponentOperation(tool, box, params) {
        tool.resetOriginalState = [this] { reset(); };
        tool.addTouchBeganAction([this](Point) { onPickUp(); });
        tool.addTouchMovedAction([this](Point finger) { onMoved(finger); });
        tool.addTouchEndedAction([this](Point) { onRelease(); });
    }

private:
    // A reference into the box's counters, so that a change made through it is a change to the
    // box.
    int& earsOnTray() const { return box().counters.cleanCerumenIndicator; }
    bool hasCerumen() const { return tool_.findChild(cerumenTag) != nullptr; }

    void pose(int z, float rotation, float scale) const {
        tool_.setVisible(true);
        tool_.setZOrder(z);
        tool_.setRotation(rotation);
        tool_.setScale(scale);
    }

    void putToRest() const {
        placeOnBench(params_->job.toolIndex);
        pose(1, 0, params_->normalScale);
    }

    void onPickUp() {
        pose(3, params_->pickUpRotationR, params_->pickUpScale);
        box().showTheTrayOnly();
        // With both ears on the tray the bud can still be picked up, but it no longer claims the
        // bench.
        if (earsOnTray() < earCount) {
            tool_.restoreOnTouchEnded = false;
            claimBench();
        }
        remark_.say();
    }

    void onMoved(Point finger) {
        const float rightEarX = model().toWorldSpace(model().child(params_->dirtyEarsR).position()).x;
        // Half the tool's width is added, so the side changes before the finger reaches the right
        // ear: with a width of 80 and the ear at 500, a finger at 450 is at the left ear and one
        // at 460 at the right.
        const bool isAtLeftEar = finger.x + tool_.contentSize().width / 2 < rightEarX;
        tool_.setRotation(isAtLeftEar ? params_->pickUpRotationR : params_->pickUpRotationL);
        if (hasCerumen()) {
            dropIfOverTray();
        } else if (isAtLeftEar) {
            swab(params_->dirtyEarsL, params_->rectInfo);
        } else {
            swab(params_->dirtyEarsR, params_->rectInfo2);
        }
    }

    Point tipInWorld() const {
        const Point center = tool_.contentSize().center();
        const float scale = params_->pickUpScale;
        const Point tip =
            transformWithScaleAndRotation(tool_.toolPointLocal, {scale, scale}, -tool_.rotation(), center);
        // The position marks the tool's centre, so taking `center` off gives the corner that local
        // points count from.
        return bench().toWorldSpace(tool_.position() - center + tip);
    }

    void swab(int earTag, Rect dirtyArea) {
        Node& ear = model().child(earTag);
        // Hidden dirt has been taken already and does not load the bud again.
        if (!ear.isVisible() || !dirtyArea.contains(ear.toNodeSpace(tipInWorld()))) return;
        addCerumen(tool_);
        ear.setVisible(false);
    }

    void addCerumen(Node& bud) const {
        Sprite& cerumen = bud.addChild(make<Sprite>(params_->dropSpriteCerumen), 100, cerumenTag);
        cerumen.setPosition(cerumenPlace);
        cerumen.setScale(params_->dropCerumenScale);
    }

    Ptr<Sprite> makeUsedBud() const {
        auto bud = make<Sprite>(params_->dropSpriteCotton);
        bud->setRotation(tool_.rotation());
        bud->setScale(params_->pickUpScale);
        addCerumen(*bud);
        return bud;
    }

    void dropIfOverTray() {
        const Point at = box().tray().toNodeSpace(bench().toWorldSpace(tool_.position()));
        // Over the tray means x from 100 and y up to 180 in the tray's space: (120, 150) drops the
        // bud, (90, 150) does not.
        if (at.x < 100 || at.y > 180) return;
        // A look-alike with the same tilt and scale falls, since the tool itself is needed for the
        // other ear.
        box().dropToTheTray(makeUsedBud(), at);
        tool_.child(cerumenTag).removeFromParent();
        tool_.setVisible(false);
        // The first drop makes the count 1, and the bud comes back after 1 s. The second makes it
        // 2, and the bud stays hidden until the release lays it down.
        if (++earsOnTray() < earCount) {
            tool_.after(1, [this] { putToRest(); });
        } else {
            tickRow();
            audio().playEffect("sfx/spa/18 - Perfect.mp3");
        }
    }

    void onRelease() {
        if (earsOnTray() == 0) return;
        putToRest();
        hideTrayAndReleaseBench();
    }

    void reset() {
        remark_.rearm();
        // On a bench that is not the current one just the remark is rearmed; the bud's place and
        // the count stay as they are.
        if (!bench().isCurrentBench) return;
        tool_.restoreOnTouchEnded = true;
        putToRest();
        if (hasCerumen()) tool_.child(cerumenTag).removeFromParent();
        earsOnTray() = 0;
    }

    PatientRemark remark_{"sfx/spa/12 - Oh I don't wanna.mp3"};
};

}  // namespace

void ToolBox::cottonBudTool(const Ptr<const CottonBudParams>& params) { assignOperation<CottonBud>(*this, params); }

}  // namespace zorvanta
