#pragma once

#include "layers/SpriteLayer.hpp"

namespace zorvanta {

/// The finale: the sisters as the child left them stand on a stage with Dad, to be arranged and photographed.
class ShowLayer : public Layer {
public:
    ShowLayer();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addButtons();
    void askToLeave();

    /// What the camera sees.
    SpriteLayer& stage_;
};

}  // namespace zorvanta
