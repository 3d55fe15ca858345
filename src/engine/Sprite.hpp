#pragma once

#include <string>

#include "engine/Node.hpp"
#include "engine/TextureCache.hpp"

namespace zorvanta {

/// A picture, placed by its centre and as large as its pixels. One whose file is missing shows nothing.
class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(const std::string& path);
    explicit Sprite(SpriteFrame frame) { setFrame(std::move(frame)); }
    explicit Sprite(const std::shared_ptr<Texture>& texture) : Sprite(SpriteFrame::whole(texture)) {}
    explicit Sprite(Image pixels) : Sprite(std::make_shared<Texture>(std::move(pixels))) {}

    const SpriteFrame& frame() const { return frame_; }
    void setFrame(SpriteFrame frame);
    std::string picturePath() const override { return frame_.name; }

protected:
    void draw(const View& view, Frame& frame) const override;
    bool isOpaqueAt(Point local) const override;

private:
    SpriteFrame frame_;
};

/// Shows the frames in turn, each for `frameTime`. Run it on `sprite`.
Action animate(const std::vector<SpriteFrame>& frames, Seconds frameTime, Sprite& sprite);

/// A rectangle of one colour, placed by its lower-left corner.
class ColorLayer : public Node {
public:
    ColorLayer(Rgba fill, Size size);

protected:
    void draw(const View& view, Frame& frame) const override { frame.push_back(view.quad(contentBox())); }
    bool isOpaqueAt(Point local) const override { return opacity() > 0 && contentBox().contains(local); }
};

}  // namespace zorvanta
