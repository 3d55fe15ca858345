/*
 * Lets a finger paint on a render texture and saves the result as a PNG cut to a mask. A touch
 * stores its point, each longer move lays a trail of stamps back to the previous point, and each
 * stamp changes the sheet's pixels directly. Points have y going up while pixel rows count down
 * from the top, so both stamp and masked flip y.
 */
#include "rounds/round5/DrawingCanvas.hpp"

#include "engine/Stage.hpp"
#include "platform/Files.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

/// The drawing, centred on the mask and as transparent as it.
Image masked(const Image& drawing, Image mask) {
    // For a 600 by 400 drawing and a 500 by 300 mask the margin is (50, 50), so the mask's top
    // left pixel, with its middle at (0.5, 299.5), samples the drawing at (50.5, 349.5).
    const Point margin = drawing.size().center() - mask.size().center();
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const Point middle{static_cast<float>(x) + 0.5F, static_cast<float>(mask.height() - y) - 0.5F};
            Rgba& pixel = mask.row(y)[x];
            pixel = drawing.at(middle + margin) * Rgba{255, 255, 255, pixel.a};
        }
    }
    return mask;
}

}  // namespace

DrawingCanvas::DrawingCanvas(Rect sheet) : sheet_(addChild(make<EnhancedRenderTexture>(sheet.size()))) {
    sheet_.setPosition(sheet.center());
    enableTouchDispatching(true);
}

bool DrawingCanvas::onTouchBegan(Point point) {
    previous_ = sheet_.toNodeSpace(point);
    return true;
}

void DrawingCanvas::onTouchMoved(Point point) {
    const Point to = sheet_.toNodeSpace(point);
    const Point from = std::exchange(previous_, to);
    const float length = distance(from, to);
    if (length <= 1) return;
    // Stamps lie about one unit apart, starting at the new point: a length of 3.5 gives three, at
    // 0, 1 and 2 units from it.
    for (int k = 0; k < static_cast<int>(length); ++k) stamp(to + (from - to) * (static_cast<float>(k) / length));
}

void DrawingCanvas::stamp(Point center) {
    if (!brush_.frame().texture) return;
    brush_.setPosition(center);
    brush_.setRotation(static_cast<float>(chance().between(0, 359)));
    brush_.setScale(0.2F + static_cast<float>(chance().between(0, 5)) / 40);

    const Image& shape = brush_.frame().texture->pixels();
    // Leads from the sheet back into the brush's picture, so it must be taken after the position,
    // rotation and scale are set.
    const Transform toBrush = brush_.toParent().inverse();
    const Rect box = brush_.boundingBox();
    const float height = sheet_.contentSize().height;
    // A box whose top is at 150 on a sheet 600 high starts at row 450. The extra 2 makes up for
    // the fractions cut off the corner and the size.
    const PixelRect area{static_cast<int>(box.x), static_cast<int>(height - box.top()), static_cast<int>(box.width) + 2,
                         static_cast<int>(box.height) + 2};
    const Rgba tint{pen.color.r, pen.color.g, pen.color.b, 255};
    sheet_.modify(area, [&](Rgba pixel, int x, int y) {
        const Rgba ink = shape.at(toBrush(Point{static_cast<float>(x) + 0.5F, height - static_cast<float>(y) - 0.5F}));
        // Drawing blends tinted ink over the pixel, while erasing lowers its alpha and leaves its
        // colour.
        if (!pen.erases) return blendOver(ink * tint, 255, pixel);
        pixel.a = multiply(pixel.a, 255 - ink.a);
        return pixel;
    });
}

void DrawingCanvas::save() const {
    constexpr const char* name = "level5_drawCard.png";
    const auto drawing = textures().addImage(sheet_.pixels(), "sign.png");
    const auto card =
        textures().addImage(masked(drawing->pixels(), Image::load("level5/m5c.png").value_or(Image())), "signMask.png");
    const std::string path = files().writablePath() + name;
    cclog("***************************   ww hh = %f  %f", card->size().width, card->size().height);
    cclog("---full:%s", path);
    if (card->pixels().savePng(path)) {
        cclog("***************************   save %s Succeed!", name);
    } else {
        cclog("save %s Fail!", name);
    }
}

}  // namespace zorvanta
