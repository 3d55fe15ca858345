#pragma once

#include "layers/ToolLayer.hpp"

namespace zorvanta {

struct RinseData {
    Layer& background;
    /// A child of the background.
    SpriteLayer& tray;
    /// On the screen.
    Rect mouth;
    Callback onGargle;
    Callback onDone;
};

/// Slides a cup of water in on a tray. Once the child has brought it to her mouth, she sips, gargles and spits.
class Rinse {
public:
    explicit Rinse(RinseData data);

private:
    void start();
    Action sip();
    Action gargle();
    Action spit();
    void splash() const;
    void finish();

    RinseData data_;
    ToolLayer& cup_;
};

}  // namespace zorvanta
