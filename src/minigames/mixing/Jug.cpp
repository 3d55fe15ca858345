/*
 * Plays the jug's part in the mixing: it collects the bottles, shuts and opens its lid, shakes
 * while the liquid rises, and pours from a fixed place before it goes home. The owner chains the
 * steps through `done`, which runs as the last action of a step's sequence. Two lid sprites take
 * turns, one flying up from beside the jug and the other flying back down. A cleared `moveOnTouch`
 * is also the sign that pouring has begun.
 */
#include "minigames/mixing/Jug.hpp"

#include <array>

#include "minigames/ColorMix.hpp"
#include "minigames/mixing/Bottles.hpp"
#include "platform/Audio.hpp"

namespace zorvanta {
namespace {

constexpr Point lidPlace{85, 190};
constexpr Point lyingLidPlace{200, -60};
constexpr Point stayPos{360, 200};
constexpr std::array<Point, Jug::capacity> contentPlaces{{{110, 60}, {90, 60}, {100, 60}}};

Ptr<ParticleSystem> stoppedEmitter(const std::string& path, Point position) {
    auto emitter = make<ParticleSystem>(path);
    emitter->setPosition(position);
    emitter->stopSystem();
    return emitter;
}

}  // namespace

// `originPos_` is the centre, half the picture's size away from the corner, and is where `goHome`
// returns to.
Jug::Jug(Point corner)
    : ToolLayer("minigames/mixliquid/stand_front.png", {.toolPointLocal = Point{10, 190}, .rotateOnPickUp = -30}),
      originPos_(corner + contentSize().center()),
      contents_(addChild(make<Node>(), -1)),
      liquid_(addChild(make<ProgressBar>("minigames/mixliquid/water.png", FillDirection::bottomToTop), -1, 21)),
      lid_(addChild(make<Sprite>(lidImage), 0, 8010)),
      lyingLid_(addChild(make<Sprite>(lidImage), 0, 8020)),
      spill_(addChild(stoppedEmitter("minigames/mixliquid/milkSpilling.plist", {10, 180}))),
      sparkle_(addChild(stoppedEmitter("particles/repeat_blink.plist", {50, 10}))) {
    setPosition(originPos_);
    liquid_.setPosition({95, 100});
    lid_.setPosition(lidPlace);
    lid_.setVisible(false);
    lyingLid_.setPosition(lyingLidPlace);
    lyingLid_.setRotation(lyingLidAngle);
    // It stays where it is let go, unless no finger could fetch it from there.
    releaseOverride = [this](Point) {
        // Once pouring has begun, `startPouring` and `stopPouring` place the jug, so letting go
        // must not start another move.
        if (!hasBegunPouring() && !isWithinReach()) runActionSafe(goHome());
    };
}

Action Jug::goHome() const { return spawn(moveTo(0.2, originPos_), rotateTo(0.2, 0)); }

void Jug::add(int bottle) {
    // The count before this bottle is its slot: the second gets slot 1, the place {90, 60} and the
    // tag 300. A fourth bottle would make `at` throw.
    const int slot = static_cast<int>(bottles_.size());
    contents_.addChild(make<Sprite>(bottleImage(bottle)), 0, 200 + 100 * slot).setPosition(contentPlaces.at(slot));
    bottles_.push_back(bottle);
}

Color Jug::mixedColor() const {
    // Throws for an empty jug. The mix is built from the left, so bottles a, b and c give
    // colorMix(colorMix(a, b), c).
    Color mix = bottleColor(bottles_.at(0));
    for (std::size_t i = 1; i < bottles_.size(); ++i) mix = colorMix(mix, bottleColor(bottles_[i]));
    return mix;
}

void Jug::closeLid(Callback done) {
    const auto snapShut = [this] {
        lid_.setVisible(true);
        audio().playEffect("sfx/minigames/drinkserving/blender_close_lid.mp3");
    };
    // The flying lid is hidden on arrival and `snapShut` shows the other one in the same place, so
    // the two look like one.
    lyingLid_.runAction(
        sequence(spawn(moveTo(0.5, lidPlace), rotateTo(0.5, 0)), hideNode(), call(snapShut), call(std::move(done))));
}

void Jug::blend(Callback done) {
    liquid_.setColor(mixedColor());
    liquid_.setOpacity(200);
    audio().playEffect("sfx/minigames/drinkserving/maker_blender_work.mp3");
    contents_.setVisible(false);
    // The shaking has no end of its own, so the handle is kept for `switchOff`.
    const ActionHandle shaking =
        runAction(repeatForever(sequence(scaleTo(0.05, 0.95F, 1.05F), scaleTo(0.05, 1.05F, 0.95F), scaleTo(0.05, 1))));
    const auto switchOff = [this, shaking] {
        shaking.stop();
        // The shaking may be stopped halfway, at a scale such as 0.95 by 1.05.
        setScale(1);
        audio().stopAllEffects();
        sparkle_.resetSystem();
    };
    // The filling is the clock of the blending: three steps of 1 s each, then the switch-off, and
    // `done` after that.
    liquid_.runAction(sequence(liquid_.progressTo(1, 34), liquid_.progressTo(1, 68), liquid_.progressTo(1, 100),
                               call(switchOff), call(std::move(done))));
}

void Jug::openLid(Callback done) {
    lid_.runAction(sequence(spawn(moveTo(0.8, lyingLidPlace), rotateTo(0.8, lyingLidAngle)), hideNode(),
                            call([this] { sparkle_.stopSystem(); }), call(std::move(done))));
}

void Jug::startPouring() {
    // This turns `hasBegunPouring` true, which keeps further moves of the finger from starting a
    // second pour.
    moveOnTouch = false;
    setPosition(stayPos);
    spill_.resetSystem();
    audio().playEffect("sfx/minigames/drinkserving/pour_liquid.mp3");
}

void Jug::stopPouring() {
    spill_.setVisible(false);
    spill_.stopSystem();
    runAction(goHome());
}

}  // namespace zorvanta
