/*
 * Shows a number as a row of digit sprites, taken from one sheet that score and time share.
 */
#include "minigames/Digits.hpp"

#include "engine/Sprite.hpp"
#include "engine/Stage.hpp"

namespace zorvanta {
namespace {

void showDigits(Node& display, unsigned number, const std::string& framePrefix, float spacing) {
    textures().addSpriteFrames("minigames/common/digit.plist", "minigames/common/digit.png");
    // The digits of the last number would otherwise stay on show among the new ones.
    display.removeAllChildren();
    Point corner;
    // A score of 120 sets out `score_1.png`, `score_2.png` and `score_0.png`, their corners 25
    // apart.
    for (const char digit : std::to_string(number)) {
        display.addChild(make<Sprite>(textures().spriteFrame(framePrefix + digit + ".png"))).setCorner(corner);
        corner.x += spacing;
    }
}

}  // namespace

void updateScore(Node& display, unsigned score) { showDigits(display, score, "score_", 25); }
void updateTime(Node& display, unsigned time) { showDigits(display, time, "time_", 20); }

}  // namespace zorvanta
