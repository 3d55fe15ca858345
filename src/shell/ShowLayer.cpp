/*
 * Sets up the closing stage with up to three figures that can be dragged: two from pictures saved
 * on the device and one that comes with the game. The figures are children of stage_, while the
 * buttons lie on the layer itself, so a photo of stage_ leaves the buttons out. Leaving goes
 * through a question and a loading screen back to the map.
 */
#include "shell/ShowLayer.hpp"

#include "core/Routes.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Stage.hpp"
#include "layers/Layout.hpp"
#include "layers/Sounds.hpp"
#include "layers/Sparkles.hpp"
#include "native/Adverts.hpp"
#include "native/Utils.hpp"
#include "platform/Audio.hpp"
#include "platform/Files.hpp"
#include "rounds/SaveImages.hpp"
#include "ui/PhotoPopup.hpp"
#include "ui/QuestionPopups.hpp"

namespace zorvanta {
namespace {

/// Follows the finger. Each touch brings it to the front and turns it round.
class Figure : public SpriteLayer {
public:
    explicit Figure(Ptr<Sprite> picture) : SpriteLayer(std::move(picture)) {
        moveOnTouch = true;
        touchThroughTransparentStrict = true;
    }

    // Negating the x scale mirrors the figure and keeps its size: 0.5 becomes -0.5, and the next
    // touch makes it 0.5 again. At z 500 it lies above the figures not yet touched, which are at
    // 300.
    bool onTouchBegan(Point point) override {
        setZOrder(500);
        setScale(-scaleX(), scaleY());
        return SpriteLayer::onTouchBegan(point);
    }
};

struct Pose {
    int tag = 0;
    Point center;
    float scale = 1;
};

/// What a round has saved, or null if that is absent or damaged. It bypasses the texture cache, since the round
/// writes to the same path each time.
Ptr<Sprite> savedPicture(const char* nameFormat) {
    const std::string path = files().writablePath() + nameForScreen(nameFormat);
    // Loading is tried only if the file is there; a missing file and one that fails to load both
    // end as null.
    auto image = Utils::isFileExist(path) ? Image::load(path) : std::nullopt;
    return image ? make<Sprite>(std::make_shared<Texture>(std::move(*image), path)) : nullptr;
}

void addFigure(Layer& stage, Ptr<Sprite> picture, const Pose& pose) {
    // Without a saved picture the figure is left out, and the stage still opens with the others.
    if (!picture) return;
    Figure& figure = stage.addResponder(make<Figure>(std::move(picture)), {.z = 300, .tag = pose.tag, .touch = 200});
    figure.setPosition(pose.center);
    figure.setScale(pose.scale);
}

Ptr<SpriteLayer> createStage() {
    auto stage =
        make<SpriteLayer>(iOSValue("backgrounds/show-i4.png", "backgrounds/show-i5.png", "backgrounds/show-ipad.png"));
    stage->setCorner({0, 0});
    stage->touchThroughTransparent = true;
    stage->addChild(make<ParticleSystem>(sparklesPath()), 8)
        .setPosition({env().visibleCenter.x, iOSValue(836, 1000, 869)});
    // All three start at the same z, so a figure added later is drawn over the earlier ones until
    // a touch raises one.
    addFigure(*stage, savedPicture("QLM418-girl%d.png"),
              {.tag = 3010, .center = {iOSValue(150, 150, 200), iOSValue(530, 500, 400)}});
    addFigure(
        *stage, make<Sprite>("show/man.png"),
        {.tag = 3020, .center = {iOSValue(480, 480, 600), iOSValue(450, 480, 450)}, .scale = iOSValue(0.48, 0.5, 0.5)});
    addFigure(
        *stage, savedPicture("QLM418-littleGirl%d.png"),
        {.tag = 3030, .center = {iOSValue(300, 300, 360), iOSValue(220, 280, 300)}, .scale = iOSValue(0.5, 0.6, 0.6)});
    return stage;
}

}  // namespace

ShowLayer::ShowLayer() : stage_(addResponder(createStage(), {.z = -1000})) {
    addButtons();
    enableTouchDispatching(true);
    enableKeypadHandling(true);
}

void ShowLayer::addButtons() {
    const float y = iOSValue(750, 920, 825);
    layout(ButtonEntry{
               .image = "menu/15.png", .at = {5, y}, .z = 1, .touch = 1, .attributes = {.touchSound = sounds::camera}})
        .tapHandler = [this] { offerPhoto(stage_, *this); };
    layout(ButtonEntry{.image = "menu/7.png",
                       .at = {iOSValue(530, 530, 660), y},
                       .z = 1,
                       .touch = 1,
                       .attributes = {.touchSound = sounds::menuClick}})
        .tapHandler = [this] { askToLeave(); };
}

void ShowLayer::onEnter() {
    audio().playEffect("sfx/story/show.mp3");
    audio().playMusic("sfx/bgs/5 - Show.mp3");
    after(0.5, [] { adverts().showBannerAd(); });
}

void ShowLayer::onExit() {
    audio().stopMusic();
    // Also cuts off the opening effect if the player leaves before it has ended.
    audio().stopAllEffects();
}

void ShowLayer::askToLeave() {
    // The handler captures nothing, so it does not depend on this layer still being there.
    askBackToMap(*this,
                 {.onYes = [] { goThroughLoading({.nextScene = routes().map, .adType = AdType::interstitial}); }});
}

}  // namespace zorvanta
