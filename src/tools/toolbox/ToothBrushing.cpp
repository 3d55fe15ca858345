/*
 * Runs the brushing of teeth from the first stroke to the rinse. Strokes paint foam over the
 * teeth; once enough is covered, a cup arrives on the tray, and moving it to the mouth starts a
 * timed sequence of drinking, gargling and spitting. A splash then ends the round: it ticks the
 * row, shrinks the model and lets the brush be touched again. The box's didBrushClean counter
 * keeps the cup from being brought twice.
 */
#include "engine/Actions.hpp"
#include "platform/Audio.hpp"
#include "tools/toolbox/ComponentOperation.hpp"
#include "tools/toolbox/Scrubbing.hpp"
#include "tools/toolbox/Transforms.hpp"

namespace zorvanta {
namespace {

void addMarker(Node& parent, Point at) { parent.addChild(make<Sprite>("spa/toolbox/debug.png"), 1).setPosition(at); }

// Must be created while the model is at rest, because its scale and position at that moment are
// what zoomOut returns to.
class ToothBrushing : ComponentOperation<BrushToothParams> {
public:
    ToothBrushing(ToolLayer& tool, ToolBox& box, const Ptr<const BrushToothParams>& params)
        : ComponentOperation(tool, box, params),
          restingScale_{model().scaleX(), model().scaleY()},
          restingPlace_(model().position()) {
        ScratchLayer& painted = foam();
        playLoopSoundInsideArea(tool, {soundArea()}, params->loopSoundWhenBrushing);
        tool.addTouchBeganAction([this](Point) { onPickUp(); });
        tool.addTouchEndedAction([this](Point) { params_->lathering.normalSprite.showOn(tool_); });
        scrubAndLog(tool, painted, {.scratchOut = false, .brush = params->lathering.brushSolidSprite},
                    [this](float fraction) { judge(fraction); });
        tool.resetOriginalState = [this] { reset(); };
    }

private:
    Node& yellowTeeth() const { return model().child(params_->scratchYellowTeethTag); }
    ScratchLayer& foam() const { return model().child<ScratchLayer>(params_->scratchTeethMaskTag); }

    // Worked out once, at wiring, before the pick-up enlarges the model. Offset and scale
    // therefore come from the record: teeth of 100 by 50 at a modelScale of 2 give an area of 200
    // by 100.
    Rect soundArea() const {
        const Size size = yellowTeeth().contentSize();
        const Point center = yellowTeeth().position() + params_->modelOffset + Point{10, iOSValue(10, 0, 10)};
        return Rect::around(center, {size.width * params_->modelScale, size.height * params_->modelScale});
    }

    /// In the foam's space.
    Rect mouth() const {
        // The area grows about the foam's centre. With a zoom of 2, a foam of 200 by 100 and a
        // drinkArea of 40 by 20 at (80, 30), the origin becomes (60, 10) and the size 80 by 40.
        const float zoom = params_->modelScale;
        const Rect area = params_->drinkArea;
        return Rect::at(transformWithScale(area.origin(), {zoom, zoom}, foam().contentSize().center()),
                        {area.width * zoom, area.height * zoom});
    }

    void onPickUp() {
        model().setPosition(env().canvasCenter + params_->modelOffset);
        model().setScale(params_->modelScale);
        params_->lathering.brushingSprite.showOn(tool_);
        faceSwitch(PatientFace::laugh);
        claimBench();
        remark_.say();
    }

    // The counter starts at 1, so the first report at or below the limit makes it 2 and brings the
    // cup. Later ones make it 3 and more and do nothing, until spit or reset sets it back to 1.
    void judge(float fraction) {
        if (fraction <= params_->lathering.brushStopTransparent && ++box().counters.didBrushClean == 2) bringCup();
    }

    void bringCup() {
        const auto made = make<ToolLayer>(params_->cupToolSprites.onTray,
                                          ToolOptions{.toolPointLocal = params_->toolPointLocalOfTheCup});
        ToolLayer& cup = *made;
        bench().addToTouchResponders(cup);
        box().showCupWhenBrushToothDone(made, {150, 150});
        // From now on `originalPosition` stays the cup's place on the tray.
        cup.addTouchBeganAction([&cup](Point) { cup.restoreOnTouchEnded = false; });
        // The tray holds the cup, not the tool, hence whileAlive. moveOnTouch is also the guard
        // against a second drink, since drink() clears it.
        cup.addTouchMovedAction(whileAlive([this, &cup](Point) {
            if (cup.moveOnTouch && isAtMouth(cup)) drink(cup);
        }));
        if (params_->needDebugToolPointLocal) markPoints(cup);
    }

    void markPoints(ToolLayer& cup) const {
        cup.addTouchBeganAction([&cup](Point) { addMarker(cup, cup.toolPointLocal); });
        addMarker(foam(), mouth().origin());
        addMarker(foam(), {mouth().right(), mouth().top()});
    }

    bool isAtMouth(const ToolLayer& cup) const { return mouth().contains(foam().toNodeSpace(cup.toolPoint)); }

    // Both brush and cup stop taking new touches while the sequence runs. The delays all count
    // from here: half empty at 1 s, gargling at 2 s, spitting at 4.2 s.
    void drink(ToolLayer& cup) {
        hasLeftResponders_ = true;
        bench().removeFromTouchResponders(tool_);
        bench().removeFromTouchResponders(cup);
        // It leaves the responders only when the finger lets go, and would follow it until then.
        cup.moveOnTouch = false;
        cup.setStateSprite(params_->cupToolSprites.lifted, "normal");
        cup.setPosition(cup.position() + Point{0, 60});
        audio().playEffect("sfx/tool/tooth/1 - drinking.mp3");
        cup.after(1, whileAlive([this, &cup] { cup.setStateSprite(params_->cupToolSprites.half, "normal"); }));
        cup.after(2, whileAlive([this, &cup] { gargle(cup); }));
        cup.after(4.2, whileAlive([this] { spit(); }));
    }

    void gargle(ToolLayer& cup) const {
        cup.setStateSprite(params_->cupToolSprites.empty, "normal");
        yellowTeeth().setVisible(false);
        box().areTeethRinsed = true;
        foam().reset();
        foam().setVisible(true);
        faceSwitch(PatientFace::displeased);
        audio().playEffect("sfx/tool/tooth/2 - tooth_gragling.mp3");
        cup.restoreOnTouchEnded = true;
        // Returns the cup to its place on the tray, which is why the pick-up action had to keep
        // originalPosition unchanged.
        cup.runActionSafe(moveTo(0.2, cup.originalPosition));
    }

    void spit() {
        audio().playEffect("sfx/tool/tooth/3 - tooth_spiting.mp3");
        splash();
        box().hideCup();
        tool_.restoreOnTouchEnded = true;
        box().counters.didBrushClean = 1;
        model().after(1, whileAlive([this] { praise(); }));
    }

    void praise() const {
        faceSwitch(PatientFace::laugh);
        audio().playEffect("sfx/spa/1 - Great.mp3");
    }

    void splash() {
        Node& water =
            required(params_->backgroundLayer, "backgroundLayer").addChild(make<Sprite>(params_->waterSprite), 100);
        water.setPosition(env().canvasCenter + params_->waterPositionOffset);
        // The splash belongs to the background layer and may outlast the tool. It completes the
        // round 1.3 s after spit() begins, and then removes itself.
        water.runAction(sequence(delay(0.5), fadeOut(0.8), call(whileAlive([this] { complete(); })), removeSelf()));
    }

    void complete() {
        tickRow();
        zoomOut();
        releaseBench();
        foam().reset();
        rejoinBench();
    }

    // May interrupt the round at any stage, so it brings back the brush's touches, the model's
    // size and place, and the counter. The zoom comes after stopAllActions, which would otherwise
    // stop it too.
    void reset() {
        tool_.restoreOnTouchEnded = true;
        rejoinBench();
        model().stopAllActions();
        zoomOut();
        box().counters.didBrushClean = 1;
    }

    void zoomOut() const {
        model().runAction(spawn(scaleTo(0.5, restingScale_.x, restingScale_.y), moveTo(0.5, restingPlace_)));
    }

    void rejoinBench() {
        // The flag lets complete() and reset() both call this, yet the tool is added again just
        // once for each time it left.
        if (std::exchange(hasLeftResponders_, false)) bench().addToTouchResponders(tool_);
    }

    Point restingScale_;
    Point restingPlace_;
    PatientRemark remark_{"sfx/spa/5- Time to brush the yellow teeth!.mp3"};
    bool hasLeftResponders_ = false;
};

}  // namespace

void ToolBox::brushTooth(const Ptr<const BrushToothParams>& params) { assignOperation<ToothBrushing>(*this, params); }

}  // namespace zorvanta
