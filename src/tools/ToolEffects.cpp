/*
 * Adds touch-driven effects to a tool, and a finger that shows a movement. Pick-up places the
 * emitter and starts it, a move places it again, and the release ends both the particles and the
 * repeats. The object that does this belongs to the tool, whose touch actions point back to it.
 */
#include "tools/ToolEffects.hpp"

#include "platform/Audio.hpp"

namespace zorvanta {
namespace {

class ToolEmitter {
public:
    ToolEmitter(ToolLayer& tool, ParticleSystem& emitter, const ToolParticles& particles)
        : tool_(tool),
          emitter_(emitter),
          spout_(particles.position.value_or(tool.toolPointLocal)),
          repeatTime_(particles.repeatTime),
          sounds_(particles.sound) {
        emitter.stopSystem();
        emitter.setPosition(spout_);
        tool.addTouchBeganAction([this](Point) { start(); });
        tool.addTouchMovedAction([this](Point) { follow(); });
        tool.addTouchEndedAction([this](Point) { stop(); });
    }

private:
    void start() {
        // Placed before the start, because under another holder the emitter still stands where it
        // was last put.
        follow();
        // The first start is silent, as only `restart` plays the sound: with a time of 2 it can
        // first be heard after 2 s.
        if (repeatTime_ > 0) repeating_ = tool_.every(repeatTime_, [this] { restart(); });
        emitter_->resetSystem();
    }

    void restart() {
        emitter_->resetSystem();
        if (sounds_) audio().playEffect("sfx/tool/hai.mp3");
    }

    void follow() {
        const Node* holder = emitter_->parent();
        // Under the tool itself the emitter moves along as a child, so only another holder needs
        // the conversion through world space.
        if (holder != nullptr && holder != &tool_) {
            emitter_->setPosition(holder->toNodeSpace(tool_.toWorldSpace(spout_)));
        }
    }

    void stop() {
        emitter_->stopSystem();
        repeating_.stop();
    }

    ToolLayer& tool_;
    Weak<ParticleSystem> emitter_;
    Point spout_;
    Seconds repeatTime_;
    bool sounds_;
    ActionHandle repeating_;
};

}  // namespace

void bounceAnotherTool(ToolLayer& tool, ToolLayer& other) {
    tool.addTouchBeganAction([other = Weak(other)](Point) {
        // The exchange both tests and locks: a second pick-up during the half-second hop finds
        // false and starts no other hop.
        if (!other || !std::exchange(other->isTouchEnabled, false)) return;
        other->runAction(sequence(jumpBy(0.5, {}, 30, 1), call([other] { other->isTouchEnabled = true; })));
    });
}

ParticleSystem& withParticleAnimation(ToolLayer& tool, const ToolParticles& particles) {
    Node& holder = particles.layer ? *particles.layer : tool;
    auto& emitter = holder.addChild(make<ParticleSystem>(particles.plist), particles.z);
    tool.own<ToolEmitter>(tool, emitter, particles);
    return emitter;
}

void fingerMoveRemind(Node& parent, const FingerReminder& reminder) {
    auto& finger = parent.addChild(make<SpriteLayer>(reminder.image), 200);
    finger.setPosition(reminder.startPos);
    Action cycle = sequence(moveTo(0.5, reminder.endPos), moveTo(0.5, reminder.startPos));
    // A count of 3 gives 3 s of movement, then the callback, then the removal. Without a count the
    // callback is not used.
    finger.runAction(reminder.times
                         ? sequence(repeat(std::move(cycle), *reminder.times), call(reminder.endCallBack), removeSelf())
                         : repeatForever(std::move(cycle)));
}

}  // namespace zorvanta
