/*
 * Lets a tool dab a remedy on each target its tip touches and reports when all have one. Moves do
 * the treating, and the release does the reporting. The isDrop mark on each target is the shared
 * record: treat() sets it, while onMoved() and onRelease() read it.
 */
#include "platform/Audio.hpp"
#include "platform/Format.hpp"
#include "tools/toolbox/ToolBox.hpp"
#include "tools/toolbox/ToolOperation.hpp"

namespace zorvanta {
namespace {

/// Further targets get the same pictures again.
constexpr int remedyPictures = 3;

class Worms : ToolOperation {
public:
    Worms(ToolLayer& tool, KillWormsParams params) : ToolOperation(tool), params_(std::move(params)) {
        wireHandling(tool, params_.handling, HandlingOrder::callbackFirst);
        tool.addTouchBeganAction([this](Point) { playIfGiven(params_.beganEffect); });
        tool.addTouchMovedAction([this](Point) { onMoved(); });
        tool.addTouchEndedAction([this](Point) { onRelease(); });
    }

private:
    std::vector<DropThing*> worms() const { return getOneByOneLayers(params_.dropData, *params_.parentLayer); }

    void onMoved() {
        int place = 0;
        for (DropThing* worm : worms()) {
            ++place;
            if (!tipTouches(tool_, *worm)) continue;
            // A target that already has its remedy ends the search, so those after it in the list
            // wait until the tip has left it.
            if (worm->isDrop) return;
            treat(*worm, place);
        }
    }

    void treat(DropThing& worm, int place) {
        worm.isDrop = hasTreatedOne_ = true;
        // The pictures repeat by place: places 1, 2 and 3 get 1.png to 3.png, and place 4 gets
        // 1.png again.
        auto remedy = make<Sprite>(formatted("spa/scratchdata/insect agent/%d.png", (place - 1) % remedyPictures + 1));
        worm.addChild(remedy, 1, spaTags::liquid).setPosition(worm.contentSize().center());
        tool_.after(0.5, [place] {
            audio().playEffect(place == 2 ? "sfx/tool/lice_laugh_short.mp3" : "sfx/tool/lice_laugh_long.mp3");
        });
    }

    void onRelease() {
        // The flag is cleared only when all targets are treated, so further releases do not report
        // again. With no targets it was never set, and nothing is reported.
        if (!std::ranges::all_of(worms(), &DropThing::isDrop) || !std::exchange(hasTreatedOne_, false)) return;
        notify(params_.doneCallBack);
        playIfGiven(params_.doneEffect);
    }

    KillWormsParams params_;
    bool hasTreatedOne_ = false;
};

}  // namespace

// The checks come before the operation is made, because Worms uses parentLayer without testing it.
void ToolBox::performKillWorms(const KillWormsParams* params) {
    ToolLayer& tool = toolOf(params);
    requireGiven(params->parentLayer, "parentLayer");
    params->handling.requirePictures();
    tool.own<Worms>(tool, *params);
}

}  // namespace zorvanta
