/*
 * Shows the card at the end of a game and runs the action of the button pressed. Winning first
 * plays a sound and a particle burst, and brings the card two seconds later, while losing brings
 * it at once. Both go through `showResultCard`, which hides the banner and has the popup built
 * from a description of the card.
 */
#include "ui/ResultPopups.hpp"

#include "core/Environment.hpp"
#include "engine/ParticleSystem.hpp"
#include "layers/Layout.hpp"
#include "layers/Popup.hpp"
#include "platform/Audio.hpp"
#include "ui/PopupParts.hpp"

namespace zorvanta {
namespace {

Ptr<Layer> createResultPopup(const ResultCard& result, const Callback& close) {
    auto popup = createFullScreenDarkLayer();
    SpriteLayer& card = addCard(*popup, result.image, result.center);
    card.setScale(result.scale);
    // Shared by all the buttons, so that the first press on one of them rules out the rest.
    const SingleAnswer once;
    int tag = 1001;
    for (const auto& button : result.buttons) {
        // Calls `close` first and the action second. Both are held as copies, as a press comes
        // after this function has returned.
        const auto choose = [close, action = button.action] {
            close();
            notify(action);
        };
        card.layout(ButtonEntry{.image = button.image,
                                .at = button.at,
                                .z = 100,
                                .tag = tag++,
                                .touch = 1,
                                .attributes = {.minClickInterval = 3, .clickHandler = once(choose)}});
    }
    return popup;
}

}  // namespace

void gamePass(Layer& parent, const Callback& quitCallBack, const PassData& data) {
    startCelebration(parent, "particles/finishOneTool.plist", 500);
    audio().playEffect("sfx/minigames/pass.mp3");
    // The callback and the data are copied, since the caller's may be gone in two seconds.
    // `parent` is only referred to, and the wait runs on it.
    parent.after(2, [&parent, quitCallBack, data] {
        audio().playEffect("sfx/minigames/Congratulations.mp3");
        showResultCard(parent, {.image = data.bgImage,
                                .center = env().visibleCenter,
                                .scale = dialogCardScale(),
                                .buttons = {{data.okImage, {120, 0}, quitCallBack}}});
    });
}

void gameOver(Layer& parent, const Callback& retryCallBack, const Callback& quitCallBack, const OverData& data) {
    showResultCard(parent,
                   {.image = data.bgImage,
                    .center = env().visibleCenter,
                    .scale = dialogCardScale(),
                    .buttons = {{data.noImage, {144, 48}, quitCallBack}, {data.yesImage, {377, 48}, retryCallBack}}});
}

void showResultCard(Layer& parent, const ResultCard& result) {
    showPopup([&](const Callback& close) { return createResultPopup(result, close); }, parent, Banner::hide);
}

void startCelebration(Layer& parent, const std::string& particles, float height) {
    Node& burst = parent.addChild(make<ParticleSystem>(particles), 100000000);
    // The height counts from the canvas origin: with the origin at y 40, a height of 500 gives y
    // 540.
    burst.setPosition({env().canvasCenter.x, env().canvasOrigin.y + height});
}

}  // namespace zorvanta
