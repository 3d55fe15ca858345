#pragma once

#include <string>

#include "core/Number.hpp"
#include "engine/ParticleSystem.hpp"
#include "layers/StoryBoard.hpp"

namespace zorvanta {

/// The root of a round that is played on a model. It takes touches and the back key; on stage it plays the round's
/// music, shows the banner and, a moment later, the story card. A subclass that overrides a hook calls it first.
class RoundLayer : public Layer {
protected:
    /// Without a path, no music starts.
    explicit RoundLayer(std::string bgSound);

    /// Adds the story card at the z-order and with the tag that the tables hold for "storyboard".
    void addStoryBoard(const StoryData& story, const NumberTable& z, const NumberTable& tag);
    /// Adds a burst of particles at the canvas's centre, stopped.
    ParticleSystem& addEmitter(const std::string& path);

    void onEnter() override;
    void onExit() override;

private:
    std::string bgSound_;
    Weak<StoryBoard> storyBoard_;
};

/// Shows a hidden next button and lets it pulse for ever. False if it was already shown.
bool revealNextButton(Node& button);

}  // namespace zorvanta
