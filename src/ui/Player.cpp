/*
 * Turns numbered pictures into named states and plays walks by switching between them. The
 * constructor loads the walk frames and stay poses as states, and a walk is then an endless action
 * over those names. `stay` and `rest` end all actions before they set a state, or the next frame
 * would replace it.
 */
#include "ui/Player.hpp"

#include <utility>

#include "engine/Actions.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

std::string stayState(int pose) { return "stay" + std::to_string(pose); }

}  // namespace

Player::Player(const PlayerArgs& args) : ButtonLayer(args.normalImage), speed(args.speed) { setAllTypes(args); }

void Player::setAllTypes(const PlayerArgs& args) {
    types_ = args.types;
    for (const WalkType& type : types_) {
        for (int frame = 1; frame <= type.frameNum(); ++frame) {
            // Pictures keep their own numbers while states count from 1: `start` 3 and `end` 5
            // load pictures 3, 4 and 5 as frames 1, 2 and 3.
            setStateSprite(formatted(type.imageFormat, type.start + frame - 1), type.state(frame));
        }
    }
    int pose = 0;
    for (const std::string& image : args.stayImages) setStateSprite(image, stayState(++pose));
}

std::optional<WalkType> Player::getTypeNameAndFrameNumByIndex(int index) const {
    if (index < 1 || std::cmp_greater(index, types_.size())) return std::nullopt;
    return types_[index - 1];
}

void Player::playForeverAction(const WalkType& type, Seconds dt) {
    std::vector<Action> frames;
    for (int frame = 1; frame <= type.frameNum(); ++frame) {
        frames.push_back(sequence(call([this, state = type.state(frame)] { setState(state); }), delay(dt)));
    }
    foreverAction_.stop();
    foreverAction_ = runAction(repeatForever(sequence(std::move(frames))));
}

void Player::stay(int pose) {
    stopAllActions();
    setState(stayState(pose));
}

void Player::rest() {
    stopAllActions();
    setState("normal");
}

}  // namespace zorvanta
