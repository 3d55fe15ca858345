/*
 * Ends a minigame with a single card in the middle of the canvas. Both endings hand their buttons
 * to `showCard`, which places and scales the card; a button is a picture, its place and its
 * callback.
 */
#include "minigames/PlainResults.hpp"

#include "core/Environment.hpp"
#include "platform/Audio.hpp"
#include "ui/ResultPopups.hpp"

namespace zorvanta::plain {
namespace {

void showCard(Layer& parent, const std::string& image, const std::vector<ResultCard::Button>& buttons) {
    showResultCard(parent,
                   {.image = image, .center = env().canvasCenter, .scale = iOSValue2(0.8, 1), .buttons = buttons});
}

}  // namespace

void gameOver(Layer& parent, const Callback& yes, const Callback& no) {
    showCard(parent, "minigames/gameover/bg.png",
             {{"minigames/gameover/no.png", {140, 45}, no}, {"minigames/gameover/yes.png", {420, 45}, yes}});
}

// Winning leaves nothing to choose, so there is one button; the particles and the sound start
// before the card is put up.
void gamePass(Layer& parent, const Callback& ok) {
    startCelebration(parent, "particles/congratulation.plist", 0);
    audio().playEffect("sfx/minigames/Congratulations.mp3");
    showCard(parent, "minigames/gamepass/bg.png", {{"minigames/gamepass/ok.png", {220, 60}, ok}});
}

}  // namespace zorvanta::plain
