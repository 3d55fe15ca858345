#pragma once

#include <string>

#include "layers/ButtonLayer.hpp"

namespace zorvanta {

struct SidePanelData {
    std::string image;
    Slot slot;
    int closeTag = Node::noTag;
    float closeHeight = 0;
};

/// A panel that covers the bench and keeps touches from its tools, with a button that closes it. Hidden at first.
class SidePanel {
public:
    SidePanel(Layer& root, const SidePanelData& data);
    SidePanel(const SidePanel&) = delete;
    SidePanel& operator=(const SidePanel&) = delete;

    SpriteLayer& panel;
    /// Runs when the button has closed the panel.
    Callback onClose;

    void setVisible(bool visible);

private:
    void close();

    ButtonLayer& closeButton_;
};

}  // namespace zorvanta
