#pragma once

#include "layers/Layer.hpp"
#include "native/EnhancedRenderTexture.hpp"

namespace zorvanta {

struct Pen {
    Color color;
    bool erases = false;
};

/// A sheet that a finger draws on with a rough-edged pen. It hears every touch, whoever else takes it.
class DrawingCanvas : public Layer {
public:
    explicit DrawingCanvas(Rect sheet);

    Pen pen;

    void clear() { sheet_.clear(); }
    /// Writes the drawing, cut to the card's shape, into the writable folder.
    void save() const;

    bool onTouchBegan(Point point) override;
    void onTouchMoved(Point point) override;

private:
    void stamp(Point center);

    EnhancedRenderTexture& sheet_;
    Sprite brush_{"level5/fire.png"};
    Point previous_;
};

}  // namespace zorvanta
