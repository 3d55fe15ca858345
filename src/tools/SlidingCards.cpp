/*
 * Slides popups in from the right and back out when they are closed, and swings existing boards
 * into place. showMove keeps the card, the backdrop and the callback in a shared record, which its
 * closing steps read later; showStory builds a picture card and passes it to showMove.
 */
#include "tools/SlidingCards.hpp"

#include "core/Environment.hpp"
#include "native/Adverts.hpp"

namespace zorvanta {
namespace {

struct SlidingCard {
    Layer& parent;
    bool hidesBanner;
    Callback done;
    Weak<Layer> card;
    Weak<Layer> backdrop;
    bool isClosing = false;

    // Each layer leaves the parent's touch responders before it leaves the parent. An absent
    // backdrop is skipped, and the callback runs last, when both are gone.
    void takeAway() const {
        for (const auto& layer : {card, backdrop}) {
            if (!layer) continue;
            parent.removeFromTouchResponders(*layer);
            layer->removeFromParent();
        }
        if (hidesBanner) adverts().showBannerAd();
        notify(done);
    }
};

}  // namespace

void showMove(const PopupBuilder& buildCard, Layer& parent, const SlideOptions& options) {
    const float width = env().canvasSize.width;
    const auto state = std::make_shared<SlidingCard>(SlidingCard{parent, isToBeHidden(options.banner), options.done});
    // The builder needs this callback before the card exists, so the card is read through the
    // shared state, which is filled in afterwards.
    const auto close = [state, width] {
        // A second call, as when autoHide runs out after a tap on the close button, finds
        // isClosing set and does nothing.
        if (!state->card || std::exchange(state->isClosing, true)) return;
        state->card->runAction(sequence(slideCardBy(width), delay(0.1), call([state] { state->takeAway(); })));
    };

    Layer& card = parent.addResponder(buildCard(close), {.z = 100000, .touch = 100000});
    state->card = card;
    card.setPosition(env().canvasSize.center() + Point{width, 0});
    if (options.dark) {
        state->backdrop =
            parent.addResponder(createFullScreenDarkLayer(), {.z = 99999, .tag = 1001011, .touch = 99999});
        state->backdrop->setPosition(env().canvasCenter);
    }
    if (state->hidesBanner) adverts().hideBannerAd();
    card.runAction(slideCardBy(-width));
    if (options.autoHide > 0) card.after(options.autoHide, close);
}

void showStory(Layer& parent, const SlidingStory& story) {
    const auto buildCard = [&](const Callback& close) {
        auto card = make<SpriteLayer>(story.image);
        card->setScale(story.scale);
        addCloseButton(*card, story.closeImage, {10, 750}, {.z = 10, .tag = 10000, .touch = 1}, close);
        return card;
    };
    showMove(buildCard, parent, {.banner = story.banner, .dark = true, .done = story.done, .autoHide = story.autoHide});
}

void boardSlideAppear(Node* board) {
    if (board == nullptr) return;
    // On a canvas 768 wide, a board of 600 starts 384 + 600 = 984 to the right of the centre,
    // beyond the edge.
    const float distance = env().canvasSize.width / 2 + board->contentSize().width;
    board->setVisible(true);
    if (board->parent() != nullptr) board->parent()->setVisible(true);
    // The swing is a relative move, so one still running from an earlier call would carry the
    // board past the centre.
    board->stopAllActions();
    board->setPosition(env().canvasSize.center() + Point{distance, 0});
    board->runAction(easeElasticInOut(moveBy(1.3, {-distance, 0}), 0.3F));
}

}  // namespace zorvanta
