/*
 * Draws small pictures off screen and checks the pixels that come back. An image becomes a
 * texture, quads refer to the texture, and the renderer turns a list of quads into a captured
 * image or a presented frame. Points count upwards from the bottom left, while the rows of an
 * image count down from the top. Text is judged by the box round its ink, as exact glyph pixels
 * depend on the font.
 */
#include "PlatformTest.hpp"
#include "platform/Renderer.hpp"
#include "platform/Text.hpp"
#include "platform/Texture.hpp"

namespace zorvanta {
namespace {

using testing::ElementsAre;
using DrawingTest = PlatformTest;

constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba blue{0, 0, 255, 255};
constexpr Rgba white{255, 255, 255, 255};
constexpr Rgba clear{};

// The quad only points to the texture, which must outlive it. The revision is copied, so a quad
// made after an edit differs from one made before, even in the same place.
Quad quadOf(Texture& texture, Rect place) {
    return {.texture = &texture,
            .revision = texture.revision(),
            .corners = {place.origin(), {place.right(), place.y}, {place.right(), place.top()}, {place.x, place.top()}},
            .source = Rect::at({}, texture.size()),
            .tint = white,
            .clip = {0, 0, 1000, 1000}};
}

// At one texture pixel to one captured pixel, the result can be compared with the texture exactly.
Image drawn(Texture& texture) {
    return renderer().capture({quadOf(texture, Rect::at({}, texture.size()))}, texture.size());
}

TEST_F(DrawingTest, ACaptureHasTrueAlphaAndNoDarkFringe) {
    Image dot(4, 4);
    dot.row(1)[1] = red;
    Texture texture(dot);
    const Image shot = renderer().capture({quadOf(texture, {0, 0, 64, 64})}, {64, 64});
    ASSERT_TRUE(shot.savePng(writable("shot.png")));

    const Image saved = Image::load(writable("shot.png")).value();
    // Each pixel of the 4 x 4 picture becomes a 16 x 16 block. The dot, second from the left and
    // second from the top, covers x 16 to 32 and y 32 to 48: {24, 40} is its middle, and {32, 40}
    // lies on its edge, where alpha has fallen to about half.
    EXPECT_GT(saved.at({24, 40}).a, 220);
    EXPECT_NEAR(saved.at({32, 40}).a, 120, 20);
    EXPECT_EQ(saved.at({60, 4}), clear);
    // Where the red fades into clear pixels only alpha may drop; a colour mixed with the
    // transparent black beside it would show as a dark rim.
    for (const Rgba pixel : saved.pixels()) ASSERT_TRUE(pixel.a == 0 || (pixel.r == 255 && pixel.g == 0));
}

TEST_F(DrawingTest, QuadsAreClippedBlendedAndAddedInOrder) {
    Texture texture(Image(4, 4, red));
    Quad light = quadOf(texture, {0, 0, 4, 4});
    // A quad without a texture is filled with its plain tint.
    light.texture = nullptr;
    // With zero alpha the colour is added and hides nothing: red plus this blue gives {255, 0,
    // 255, 255} in the bottom row. The cover has full alpha and replaces what lies under it in the
    // right column.
    light.tint = {0, 0, 255, 0};
    light.clip = {0, 0, 4, 1};
    Quad cover = light;
    cover.tint = blue;
    cover.clip = {3, 0, 1, 4};

    const Image shot = renderer().capture({quadOf(texture, {0, 0, 4, 4}), light, cover}, {4, 4});
    EXPECT_EQ(shot.at({0, 3}), red);
    EXPECT_EQ(shot.at({0, 0}), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(shot.at({3, 0}), blue);
}

TEST_F(DrawingTest, EditsReachTheCardAndATextureOutlivesIt) {
    Texture texture(Image(8, 8, red));
    // This puts the texture on the card first, so that the edits below must reach a copy that
    // already exists.
    drawn(texture);
    // The area may hang over the edge; here only the corner pixel lies inside. The returned image
    // is the whole picture, so rows and columns count from its corner and not from the area's. An
    // area wholly outside is allowed as well.
    texture.edit({-5, -5, 6, 6}).row(0)[0] = blue;
    texture.edit({3, 2, 1, 1}).row(2)[3] = clear;
    texture.edit({20, 20, 4, 4});
    EXPECT_EQ(drawn(texture).pixels(), texture.pixels().pixels());
    // The new renderer has never seen this texture and must take it from the pixels kept in
    // memory.
    relaunch();
    EXPECT_EQ(drawn(texture).pixels(), texture.pixels().pixels());
}

TEST_F(DrawingTest, AFrameIsDrawnOnlyWhenItLooksDifferent) {
    Texture texture(Image(8, 8, red));
    const auto present = [&] { return renderer().present({quadOf(texture, {0, 0, 8, 8})}); };
    EXPECT_TRUE(present());
    EXPECT_FALSE(present());
    // Nothing is written here, but asking to edit is enough to count as a change.
    texture.edit({0, 0, 1, 1});
    EXPECT_TRUE(present());
}

TEST_F(DrawingTest, DamagedPicturesAreReportedAndDrawNothing) {
    const Image picture(32, 32, red);
    ASSERT_TRUE(picture.saveJpeg(writable("whole.jpg")));
    // JPEG is lossy, so red comes back only close to 255.
    EXPECT_GT(Texture::fromFile(writable("whole.jpg"))->pixels().at({9, 9}).r, 250);

    const std::string jpeg = files().read(writable("whole.jpg")).value();
    const std::string png = picture.encodePng();
    // Byte 16 of a PNG is the top byte of its width. Changing it turns 32 into 2,130,706,464,
    // which must be refused and not allocated.
    const std::map<std::string, std::string> damaged{{"cut.jpg", jpeg.substr(0, jpeg.size() - 8)},
                                                     {"cut.png", png.substr(0, png.size() - 8)},
                                                     {"empty.png", ""},
                                                     {"giant.png", std::string(png).replace(16, 1, "\x7f")},
                                                     {"text.png", "not a picture"}};
    for (const auto& [name, content] : damaged) {
        addResource(name, content);
        EXPECT_FALSE(Texture::fromFile(name));
        EXPECT_EQ(files().missing().back(), name);
    }

    // The header stays whole and only the compressed data is spoilt, so a texture does come back.
    // It draws clear, and the file is reported all the same.
    addResource("rotten.png", std::string(png).replace(png.find("IDAT") + 4, 4, "rot!"));
    EXPECT_EQ(drawn(*Texture::fromFile("rotten.png")).at({9, 9}), clear);
    EXPECT_EQ(files().missing().back(), "rotten.png");
}

/// The box round everything that is not transparent.
Rect inkOf(const Image& image) {
    // The start values lie beyond any real pixel, so the first ink found sets both corners. The
    // size runs from pixel to pixel: a single one gives zero, and an image with no ink gives a
    // negative size.
    Point low{1e6, 1e6};
    Point high;
    for (Point at; at.y < image.size().height; ++at.y) {
        for (at.x = 0; at.x < image.size().width; ++at.x) {
            if (image.at(at).a == 0) continue;
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST_F(DrawingTest, TextWrapsAndIsCentredInItsBox) {
    borrowBaked("fonts");
    for (const char* font : {"Marker Felt", "Helvetica", "fonts/impact"}) {
        SCOPED_TRACE(font);
        const Image line = renderText("Well done, Zoë", {.font = font});
        // Twenty less than the text needs on one line, which forces a second line. The later box
        // has room for only 1.6 lines, so the second one must be left out and not cut through.
        const Size box{line.size().width - 20, 200};
        const Rect wrapped = inkOf(renderText("Well done, Zoë", {.font = font, .box = box, .centered = true}));
        EXPECT_GT(wrapped.height, 1.5 * inkOf(line).height);
        EXPECT_LT(distance(wrapped.center(), box.center()), 8);
        const Rect word = inkOf(renderText("OK", {.font = font, .box = box, .centered = true}));
        EXPECT_LT(distance(word.center(), box.center()), 8);
        const Size lineAndAHalf{box.width, 1.6F * line.size().height};
        EXPECT_LE(inkOf(renderText("Well done, Zoë", {.font = font, .box = lineAndAHalf})).height, line.height());
    }
    EXPECT_EQ(renderText("Hello", {.font = "Absent"}).width(), 0);
    EXPECT_THAT(files().missing(), ElementsAre("fonts/Absent"));
}

}  // namespace
}  // namespace zorvanta
