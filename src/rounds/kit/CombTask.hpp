#pragma once

#include <array>

#include "rounds/Face.hpp"
#include "rounds/care/ToolContext.hpp"
#include "tools/LoopSound.hpp"

namespace zorvanta {

struct CombData {
    int slot = 1;
    /// In the order in which they go. The comb works within the box of the first.
    std::array<int, 3> tangleTags{};
    /// What the comb shows while it is still held after its work is done.
    std::string doneImage;
    /// The round's own ending: a tick and a voice, say, or handing over to another tool.
    Callback onCombed;
};

/// Combs out three tangles, one after another, by the distance rubbed over them.
class CombTask {
public:
    CombTask(const ToolContext& round, Face face, CombData data);

private:
    void onBegan();
    void onMoved();
    void onEnded();
    void rub(float length);
    void complete();
    Point combOnModel() const;
    float progress() const;

    ToolContext round_;
    Face face_;
    CombData data_;
    ToolLayer& comb_;
    Point origin_;
    Rect area_;
    Point previous_;
    float rubbed_ = 0;
    LoopSound sound_{"sfx/tool/comb.mp3"};
};

}  // namespace zorvanta
