#pragma once

#include <optional>
#include <string>

#include "engine/ParticleSystem.hpp"
#include "layers/FingerHint.hpp"
#include "layers/ToolLayer.hpp"

namespace zorvanta {

/// Picking `tool` up makes `other` hop, if that can be touched at the time.
void bounceAnotherTool(ToolLayer& tool, ToolLayer& other);

struct ToolParticles {
    std::string plist;
    /// In the tool's coordinates; by default its tip.
    std::optional<Point> position;
    int z = -1;
    /// Holds the emitter in place of the tool.
    Weak<Node> layer;
    /// Above 0, the emitter starts afresh this often while the tool is held.
    Seconds repeatTime = 0;
    /// Each fresh start makes a sound.
    bool sound = false;
};

/// Gives the tool an emitter that follows it and runs while it is held.
ParticleSystem& withParticleAnimation(ToolLayer& tool, const ToolParticles& particles);

struct FingerReminder {
    Point startPos;
    Point endPos;
    /// Without a count the finger goes to and fro for ever.
    std::optional<int> times;
    Callback endCallBack;
    std::string image = fingerImage;
};

void fingerMoveRemind(Node& parent, const FingerReminder& reminder);

}  // namespace zorvanta
