/*
 * Renders text with SDL_ttf into an image, wrapped and cut to a box if the style has one.
 * `renderLines` loads the font for each call and draws the wrapped lines, `linesWithin` drops
 * those that do not fit whole, and `placeInBox` copies the rest into an image of exactly the box's
 * size.
 */
#include "platform/Text.hpp"

#include <SDL_ttf.h>

#include "platform/Files.hpp"
#include "platform/Sdl.hpp"

namespace zorvanta {
namespace {

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

Image placeInBox(const Image& lines, Size box, bool centered) {
    Image image(static_cast<int>(box.width), static_cast<int>(box.height));
    // Clamping to the smaller size keeps the copy inside both images, and the offsets below from
    // turning negative.
    const int width = std::min(lines.width(), image.width());
    const int height = std::min(lines.height(), image.height());
    const int left = centered ? (image.width() - width) / 2 : 0;
    const int top = centered ? (image.height() - height) / 2 : 0;
    for (int y = 0; y < height; ++y) std::copy_n(lines.row(y), width, image.row(top + y) + left);
    return image;
}

/// Text that is too tall keeps the lines that fit whole, and at least its first.
Image linesWithin(const Image& lines, Size box, int lineHeight) {
    if (lines.size().height <= box.height) return lines;
    // A box 70 high with lines of 30 keeps two lines, 60 high. A box 20 high still keeps one,
    // which `renderText` then cuts to the box.
    const int count = std::max(1, static_cast<int>(box.height) / lineHeight);
    return placeInBox(lines, {lines.size().width, static_cast<float>(count * lineHeight)}, false);
}

Image renderLines(const std::string& text, const TextStyle& style) {
    const std::string path = style.font.starts_with("fonts/") ? style.font : "fonts/" + style.font;
    const auto data = files().read(path);
    if (!data) return {};
    // Declared before the font, so that the font is closed before the library shuts down. The font
    // also reads from `data` while open, so that must outlive it too.
    const FontLibrary library;
    const Owned<TTF_Font, TTF_CloseFont> font(
        TTF_OpenFontRW(streamOf(*data), 1, std::max(1, static_cast<int>(std::lround(style.size)))));
    if (!font) {
        files().reportMissing(path);
        return {};
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    TTF_SetFontWrappedAlign(font.get(), style.centered ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
    // With a width of zero, SDL_ttf breaks lines only at newlines.
    const auto wrapWidth = style.box ? static_cast<Uint32>(style.box->width) : 0;
    const Surface lines(TTF_RenderUTF8_Blended_Wrapped(font.get(), text.c_str(), {255, 255, 255, 255}, wrapWidth));
    if (!lines) return {};
    return style.box ? linesWithin(imageOf(*lines), *style.box, TTF_FontLineSkip(font.get())) : imageOf(*lines);
}

}  // namespace

Image renderText(const std::string& text, const TextStyle& style) {
    if (text.empty() || (style.box && Rect::at({}, *style.box).isEmpty())) return {};
    Image lines = renderLines(text, style);
    if (!style.box || lines.pixels().empty()) return lines;
    return placeInBox(lines, *style.box, style.centered);
}

}  // namespace zorvanta
