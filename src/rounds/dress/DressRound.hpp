#pragma once

#include "rounds/RoundLayer.hpp"
#include "rounds/dress/DressLevelConfig.hpp"

namespace zorvanta {

/// A round without tasks: the child dresses the model for as long as she likes. It counts as done on entry, and the
/// outfit leaves it only as a saved picture.
class DressRound : public RoundLayer {
public:
    explicit DressRound(DressLevelConfig config);

private:
    void onEnter() override;
    void onExit() override;

    void connectBench();
    void loadCategory(int category);
    void onItemSelected(int category, int item);
    void poseAndSave();
    void askToLeave();

    DressLevelConfig config_;
    RoundSet set_;
    Face face_;
    DressBench& bench_;
    ParticleSystem& emitter_;
};

/// Lets a sprite of closed eyes blink for ever, with the pictures of that character.
void blink(SpriteLayer& eyes, int character);

}  // namespace zorvanta
