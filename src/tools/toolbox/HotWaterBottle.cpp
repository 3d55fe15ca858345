/*
 * Warms a sore spot with a bottle that stands in for the tool. The first touch of the sore shows a
 * steaming bottle above the eyeball, freezes the tool and fades the sore's picture. At the end of
 * the fade the steam stops, the tool is given back and the callback runs. `isDrop_` stays set
 * after that, so another touch needs a reset first.
 */
#include "engine/Actions.hpp"
#include "engine/ParticleSystem.hpp"
#include "tools/toolbox/ProxyOperation.hpp"
#include "tools/toolbox/ToolBox.hpp"

namespace zorvanta {
namespace {

constexpr int bottleTag = 4000;
constexpr int steamTag = 1050;

class HotWaterBottle : ProxyOperation {
public:
    HotWaterBottle(ToolLayer& tool, HotWaterBottleParams params) : ProxyOperation(tool), params_(std::move(params)) {
        wireHandling(tool, params_.handling);
        tool.addTouchMovedAction([this](Point) {
            if (!isDrop_ && tipTouches(tool_, *params_.hitLayer, params_.moreTouchSpace)) warm();
        });
        tool.resetOriginalState = [this] {
            isDrop_ = false;
            recallTool();
        };
    }

private:
    void warm() {
        SpriteLayer& sore = *params_.hitLayer;
        Sprite& picture = required(sore.getSprite(), "hitLayer's picture");
        showBottle(required(sore.parent(), "hitLayer's parent"));
        startSteam();
        isDrop_ = true;
        freezeTool();
        // After 1 s of waiting and 2 s of fading the layer is hidden, and only then does the
        // picture get its opacity back, so it is ready for the next showing without a flash now.
        picture.runAction(sequence(delay(1), fadeTo(2, 0), call([&sore] { sore.setVisible(false); }), fadeTo(0, 255),
                                   call(whileAlive([this] { finish(); }))));
    }

    void showBottle(Node& face) {
        const Point eyeball = face.child(spaTags::eyeball).position();
        // A bottle left on the face by an earlier treatment is found by its tag and used again.
        proxy_ = face.findChild<SpriteLayer>(bottleTag);
        if (!proxy_) proxy_ = face.addChild(make<ToolLayer>("spa/toolbox/7b.png"), 10000, bottleTag);
        proxy_->setPosition(eyeball + Point{0, proxy_->contentSize().height});
        proxy_->setVisible(true);
    }

    void startSteam() {
        // `finish` stops the steam but leaves the emitter in place, so the old one goes before
        // another takes its tag.
        if (Node* spent = proxy_->findChild(steamTag)) spent->removeFromParent();
        proxy_->addChild(make<ParticleSystem>("particles/gases.plist"), steamTag, steamTag).setPosition({40, 20});
    }

    void finish() {
        proxy_->child<ParticleSystem>(steamTag).stopSystem();
        // Done before the callback, which therefore runs with the tool already given back.
        giveToolBack({});
        notify(params_.doneCallBack);
    }

    HotWaterBottleParams params_;
    bool isDrop_ = false;
};

}  // namespace

void ToolBox::performHotWaterBottle(const HotWaterBottleParams* params) {
    ToolLayer& tool = toolOf(params);
    // Checked at the start, because the move action dereferences the layer.
    requireGiven(params->hitLayer, "hitLayer");
    tool.own<HotWaterBottle>(tool, *params);
}

}  // namespace zorvanta
