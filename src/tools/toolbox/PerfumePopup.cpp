/*
 * Builds the card on which the drink is mixed. A tapped ingredient jumps to the rim, sinks into
 * the glass and raises the drink by a third; the third one makes the glass hop and then closes the
 * popup as finished. The close button leaves by the same route but reports an unfinished drink,
 * and whichever answer comes first is the one that counts.
 */
#include "tools/toolbox/PerfumePopup.hpp"

#include "core/Environment.hpp"
#include "layers/Layout.hpp"
#include "layers/Popup.hpp"
#include "layers/Sounds.hpp"
#include "platform/Audio.hpp"
#include "platform/Format.hpp"
#include "ui/PopupParts.hpp"

namespace zorvanta {
namespace {

constexpr int ingredientCount = 3;
constexpr Point glassPlace{280, 410};

class PerfumeMixing {
public:
    PerfumeMixing(Layer& card, Callback onFull)
        : glass_(card.addChild(make<PerfumeGlass>(), 2)), onFull_(std::move(onFull)) {
        glass_.setPosition(glassPlace);
        for (int number = 1; number <= ingredientCount; ++number) offer(card, number);
    }

private:
    void offer(Layer& card, int number) {
        auto& ingredient =
            card.layout(ButtonEntry{.image = formatted("spa/perfume/%d.png", number),
                                    .at = {150.F * static_cast<float>(number) - 80, 90},
                                    .z = 3,
                                    .touch = 1,
                                    .attributes = {.touchSound = sounds::iconClick, .enableOnTouchAnimation = false}});
        ingredient.clickHandler = [this, &ingredient] { toss(ingredient); };
    }

    void toss(Layer& ingredient) {
        const Point rim = glassPlace + Point{0, 150};
        // Touches go off before the jump starts, so a second tap cannot count the same ingredient
        // twice.
        ingredient.isTouchEnabled = false;
        ingredient.runAction(sequence(jumpBy(0.6, rim - ingredient.position(), 160, 1),
                                      spawn(moveBy(0.2, {0, -60}), scaleTo(0.2, 0.3F)), call([this] { fill(); }),
                                      removeSelf()));
    }

    void fill() {
        audio().playEffect("sfx/minigames/drinkserving/fruit_put_on_blender.mp3");
        // A quick second tap may arrive while the level is still rising; the old rise is dropped
        // and a new one heads for the higher level. The goals are about 33, 67 and 100 percent.
        glass_.drink.stopAllActions();
        glass_.drink.runAction(glass_.drink.progressTo(0.3, 100.F * static_cast<float>(++added_) / ingredientCount));
        if (added_ < ingredientCount) return;
        audio().playEffect(sounds::check);
        // The delay matches the 0.3 seconds that the drink needs to reach the top.
        glass_.runAction(sequence(delay(0.3), jumpBy(0.7, {}, 24, 2), call(onFull_)));
    }

    PerfumeGlass& glass_;
    Callback onFull_;
    int added_ = 0;
};

}  // namespace

// The drink lies at z 10 under the front picture at 11, so it appears to be inside the glass.
PerfumeGlass::PerfumeGlass()
    : SpriteLayer("spa/toolbox/11g.png"),
      drink(addChild(make<ProgressBar>("spa/toolbox/11f.png", FillDirection::bottomToTop), 10, 998)) {
    drink.setPosition({82, 140});
    addChild(make<Sprite>("spa/toolbox/11c.png"), 11, 11).setAnchor({0, 0});
}

Ptr<Layer> createPerfumePopup(Callback closeCallback, std::function<void(bool)> onEnd) {
    const SingleAnswer once;
    // The inner lambda copies both callbacks, since it runs long after this function has returned.
    // `onEnd` is told before the popup closes.
    const auto leave = [&](bool isEnd) {
        return once([=] {
            notify(onEnd, isEnd);
            notify(closeCallback);
        });
    };
    auto backdrop = createFullScreenDarkLayer();
    SpriteLayer& card = addCard(*backdrop, "spa/perfume/card.png", env().canvasSize.center());
    addCloseButton(card, "menu/13.png", {470, 610}, {.z = 4, .touch = 1}, leave(false));
    card.own<PerfumeMixing>(card, leave(true));
    return backdrop;
}

}  // namespace zorvanta
