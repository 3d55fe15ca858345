/*
 * Plays four beats, one second apart, as sprites that are all added at once and wait hidden for
 * their turn. A beat is one chain of actions, so its sound and its callback follow from the chain
 * and need no timer of their own.
 */
#include "minigames/CountDown.hpp"

#include "engine/Actions.hpp"
#include "engine/Sprite.hpp"
#include "platform/Audio.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

struct Beat {
    Seconds start;
    std::string image;
    std::string sound;
    float scale;
    Callback done;
};

void play(Node& parent, const Beat& beat) {
    Sprite& sprite = parent.addChild(make<Sprite>(beat.image), 100);
    sprite.setPosition(parent.contentSize().center());
    sprite.setVisible(false);
    // The sound comes when the half second of growth ends, and the callback after another half
    // second of fading.
    sprite.runAction(sequence(delay(beat.start), showNode(), scaleTo(0.5, beat.scale),
                              call([sound = beat.sound] { audio().playEffect(sound); }), fadeOut(0.5),
                              call(beat.done)));
}

}  // namespace

void gameStartCountDown(Node& parent, Callback done, const CountDownImages& images) {
    for (const int digit : {3, 2, 1}) {
        // 3 starts at 0 s, 2 at 1 s and 1 at 2 s; "go" follows at 3 s and alone carries `done`.
        play(parent, {.start = 3.0 - digit,
                      .image = formatted(images.numberImageFormat, digit),
                      .sound = formatted("sfx/minigames/%d.mp3", digit),
                      .scale = 5});
    }
    play(parent,
         {.start = 3, .image = images.goImage, .sound = "sfx/minigames/go.mp3", .scale = 2, .done = std::move(done)});
}

}  // namespace zorvanta
