/*
 * Runs the mixing game as a chain of steps in one popup. A bottle dropped on the jug is shown in
 * the row of chosen ones and falls into the jug; the last to land closes the lid, a tap on the
 * base blends, the lid opens, and dragging the jug to the glass pours. A step starts the next from
 * a callback at its end, and the base and the jug take touches only when their turn comes. The
 * game ends in `finishMixing` with a colour or in `giveUp` without one, and both empty `close_`.
 */
#include "minigames/mixing/MixingPopup.hpp"

#include "core/Environment.hpp"
#include "layers/FingerHint.hpp"
#include "layers/Layout.hpp"
#include "layers/Popup.hpp"
#include "minigames/mixing/BottleBench.hpp"
#include "minigames/mixing/Jug.hpp"
#include "platform/Audio.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

constexpr const char* hintImage = "minigames/mixliquid/17.png";
constexpr std::array<Point, Jug::capacity> chosenCorners{{{190, 770}, {340, 770}, {500, 770}}};
// In the bar's own coordinates, so the jug's tool point is converted before the test.
constexpr Rect pourTarget{170, 180, 80, 50};

/// The popup's picture and all that stands on it. Its steps are declared in the order of play.
class JuiceBar : public SpriteLayer {
public:
    JuiceBar(Callback close, std::function<void(Color)> onMixed);

    BottleBench& bench() { return bench_; }

private:
    void addFurniture();
    void wireBase();
    void wireJug();
    Node& showHint(Point position, int tag);
    void stopHint() const;

    bool dropBottle(int number, Point tip);
    void landInJug(int number);
    void closeLid();
    void startBlending();
    void openLid();
    void enableJug();
    void pourIntoGlass();
    void finishMixing();
    void giveUp();

    Callback close_;
    std::function<void(Color)> onMixed_;
    BottleBench& bench_;
    ButtonLayer& base_;
    Jug& jug_;
    SpriteLayer& glass_;
    ProgressBar& drink_;
    // Weak, so that `stopHint` may be called when no hint is left.
    Weak<Node> hint_;
    // Counts the bottles taken, and so runs ahead of the jug by those still in the air.
    int chosenCount_ = 0;
};

// Members are built in the order of their declaration, and `glass_` must exist before `drink_` is
// added to it.
JuiceBar::JuiceBar(Callback close, std::function<void(Color)> onMixed)
    : SpriteLayer("minigames/mixliquid/bg.png"),
      close_(std::move(close)),
      onMixed_(std::move(onMixed)),
      bench_(addChild(make<BottleBench>(contentSize()), 50)),
      base_(layout(ButtonEntry{
          .image = "minigames/mixliquid/stand_back.png", .at = {348, 0}, .z = 5, .tag = 300, .touch = 100})),
      jug_(addResponder(make<Jug>(Point{340, 158}), {.z = 20, .tag = 301, .touch = 100})),
      glass_(layout(SpriteEntry{.image = "minigames/mixliquid/glass.png", .at = {160, 30}, .z = 4, .tag = 8050})),
      drink_(glass_.addChild(make<ProgressBar>("minigames/mixliquid/glassWater.png", FillDirection::bottomToTop), -1,
                             8040)) {
    setPosition(env().canvasCenter);
    setScale(iOSValue(0.85, 0.85, 0.9));
    touchThroughTransparent = true;
    drink_.setPosition({40, 80});
    addFurniture();
    wireBase();
    wireJug();

    Node& finger = addChild(make<Sprite>(fingerImage), 1000, 9010);
    startFingerDrag(finger, {220, 600}, {450, 340});
    bench_.onPickUp = [&finger] { stopFingerHint(finger); };
    bench_.offer = [this](int number, Point tip) { return dropBottle(number, tip); };
}

void JuiceBar::addFurniture() {
    addCloseButton(*this, "menu/13.png", {90, 780}, {.z = 10, .tag = 30, .touch = 1}, [this] { giveUp(); });
    layout(SpriteEntry{.image = "minigames/mixliquid/bz.png", .at = {145, 730}, .z = 1});
}

void JuiceBar::wireBase() {
    // Stays off until the lid has closed on a full jug; `closeLid` switches it on.
    base_.isTouchEnabled = false;
    base_.clickHandler = [this] {
        // A second tap during the bounce clicks too.
        if (std::exchange(base_.isTouchEnabled, false)) startBlending();
    };
}

void JuiceBar::wireJug() {
    jug_.isTouchEnabled = false;
    jug_.addTouchBeganAction([this](Point) { stopHint(); });
    // The test runs during the drag, so the pour starts without the finger letting go.
    jug_.addTouchMovedAction([this](Point) {
        if (!jug_.hasBegunPouring() && pourTarget.contains(toNodeSpace(jug_.toolPoint))) pourIntoGlass();
    });
}

Node& JuiceBar::showHint(Point position, int tag) {
    hint_ = addChild(make<Sprite>(hintImage), 55, tag);
    hint_->setPosition(position);
    return *hint_;
}

void JuiceBar::stopHint() const {
    if (hint_) stopFingerHint(*hint_);
}

bool JuiceBar::dropBottle(int number, Point tip) {
    // A fourth bottle is refused even while the third is still falling. The answer false leaves
    // the bottle in the finger.
    if (chosenCount_ == std::ssize(chosenCorners)) return false;
    // The second bottle gets the corner {340, 770} and the tag 202. The count goes up only
    // afterwards, as it is the index here.
    layout(SpriteEntry{
        .image = bottleImage(number), .at = chosenCorners.at(chosenCount_), .z = 3, .tag = 201 + chosenCount_});
    ++chosenCount_;

    Node& flying = addChild(make<Sprite>(bottleImage(number)), 10);
    // The tip comes in world coordinates. From there the copy rises by 50 in a full turn and falls
    // by 180, and lands after 0.9 s.
    flying.setPosition(toNodeSpace(tip));
    flying.runAction(sequence(spawn(rotateBy(0.3, 360), moveBy(0.3, {0, 50})), moveBy(0.6, {0, -180}),
                              call([this, number] { landInJug(number); }), removeSelf()));
    return true;
}

void JuiceBar::landInJug(int number) {
    audio().playEffect("sfx/minigames/drinkserving/fruit_put_on_blender.mp3");
    jug_.add(number);
    // The jug is asked, and not `chosenCount_`, which can be 3 while bottles are still in the air.
    // The lid thus waits for the last landing.
    if (jug_.isFull()) closeLid();
}

void JuiceBar::closeLid() {
    jug_.closeLid([this] {
        startFingerBlink(showHint({470, 35}, 8030), 0.3);
        base_.isTouchEnabled = true;
    });
}

void JuiceBar::startBlending() {
    stopHint();
    jug_.blend([this] { openLid(); });
}

void JuiceBar::openLid() {
    jug_.openLid([this] {
        // A lid of the table's own, which stays behind when the jug moves.
        layout(SpriteEntry{.image = Jug::lidImage, .at = {455, 70}, .z = 100}).setRotation(Jug::lyingLidAngle);
        enableJug();
    });
}

void JuiceBar::enableJug() {
    // The jug can be fetched only from here on, when the lid is off and the drink is mixed.
    jug_.after(0.2, [this] { jug_.isTouchEnabled = true; });
    constexpr Point hop{220, 50};
    // Three rounds of 2.2 s between {240, 150} and {460, 200} and a fade of 0.5 s make 7.1 s,
    // unless a touch on the jug ends the hint sooner.
    showHint({240, 150}, 90)
        .runAction(
            sequence(repeat(sequence(jumpBy(1, hop, 120, 1), delay(0.2), jumpBy(1, -hop, 120, 1)), 3), fadeOut(0.5)));
}

void JuiceBar::pourIntoGlass() {
    drink_.setColor(jug_.mixedColor());
    jug_.startPouring();
    // The glass fills for 1 s. The jug then goes home, which takes 0.2 s of the pause of 1 s
    // before the end.
    drink_.runAction(sequence(drink_.progressTo(1, 100), call([this] { jug_.stopPouring(); }), delay(1),
                              call([this] { finishMixing(); })));
}

void JuiceBar::finishMixing() {
    audio().stopAllEffects();
    jug_.isTouchEnabled = false;
    // `close_` is emptied before it is called, so whichever ending comes second finds nothing to
    // call.
    notify(std::exchange(close_, nullptr));
    notify(onMixed_, jug_.mixedColor());
}

void JuiceBar::giveUp() {
    cclog("close");
    // The popup lingers for a moment, in which a pour might still end.
    onMixed_ = nullptr;
    notify(std::exchange(close_, nullptr));
}

}  // namespace

Ptr<Layer> createMixingPopup(Callback closeCallback, std::function<void(Color)> onMixed) {
    auto popup = createFullScreenDarkLayer();
    Layer& root = popup->addChild(make<Layer>());
    root.enableTouchDispatching(true);
    auto& bar =
        root.addResponder(make<JuiceBar>(std::move(closeCallback), std::move(onMixed)), {.z = 2, .touch = 1000});
    // The bench is already a child of the bar. Here it is only registered with the root for
    // touches, beside the bar.
    root.addToTouchResponders(bar.bench());
    return popup;
}

}  // namespace zorvanta
