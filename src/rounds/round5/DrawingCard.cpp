/*
 * Builds the drawing popup: a dark full-screen layer with a card, a canvas and a scrolling row of
 * pens on that card, and three buttons. Pens and buttons work on the same canvas through captured
 * references: a pen button replaces the canvas's pen, another button wipes the sheet, and the last
 * one saves it. The two callbacks are copied into the handlers that need them, since the caller's
 * references may be gone by the time of a click.
 */
#include "rounds/round5/DrawingCard.hpp"

#include <array>

#include "core/Environment.hpp"
#include "layers/Layout.hpp"
#include "layers/Popup.hpp"
#include "layers/ScrollLayer.hpp"
#include "layers/Sounds.hpp"
#include "platform/Format.hpp"
#include "rounds/round5/DrawingCanvas.hpp"
#include "rounds/round5/Round5.hpp"

namespace zorvanta {
namespace {

// In the card's own coordinates, so it follows the card's scale: at 0.9 on phones the 520 by 400
// sheet shows as 468 by 360.
constexpr Rect sheet{120, 425, 520, 400};
constexpr Pen redPen{{255, 0, 0}};
// The order matters: the pen at index i wears picture i + 1, so the eraser at index 0 is 1.png and
// red is 2.png.
constexpr std::array<Pen, 9> pens{{{.color = {0, 0, 0}, .erases = true},
                                   redPen,
                                   {{0, 6, 255}},
                                   {{198, 0, 255}},
                                   {{46, 211, 1}},
                                   {{255, 102, 0}},
                                   {{255, 130, 192}},
                                   {{255, 222, 0}},
                                   {{9, 234, 255}}}};

Layer& addCard(Layer& popup) {
    Layer& card = popup.addResponder(make<Layer>(), {.z = 1});
    card.setScale(iOSValue(0.9, 0.9, 1));
    card.setPosition({iOSValue(-60, -60, 0), iOSValue(-10, 20, 0)});
    card.layout({SpriteEntry{.image = "level5/m5.png", .at = {120, 300}, .z = 1},
                 SpriteEntry{.image = "level5/m5b.png", .at = {120, 300}, .z = 300},
                 SpriteEntry{.image = "level5/t3.png", .at = {iOSValue2(45, 60), 130}, .z = 350, .tag = 12345}});
    return card;
}

void addPens(Layer& card, DrawingCanvas& canvas) {
    const Size size{iOSValue(480, 480, 460), 120};
    auto& list =
        card.addResponder(make<ScrollLayer>(ScrollOptions{.size = size, .paginated = false}), {.z = 400, .tag = 99999});
    list.setPosition({card.contentSize().width / 2 + iOSValue(85, 85, 10), iOSValue(225, 225, 215)});
    for (std::size_t i = 0; i < pens.size(); ++i) {
        // The pen is copied because the handler runs after the loop has ended; the canvas must be
        // the very node on the card, hence the reference.
        const auto choose = [&canvas, pen = pens.at(i)] {
            canvas.pen = pen;
            round5Praise.playPraise();
        };
        const Node& button = list.container.layout(
            ButtonEntry{.image = formatted("level5/pen/%d.png", i + 1),
                        .at = {static_cast<float>(i) * iOSValue(160, 160, 190), iOSValue(0, 0, 10)},
                        .touch = 11,
                        .attributes = {.touchSound = sounds::iconClick, .clickHandler = choose}});
        // Set again after each button, so the last pen's right edge decides how wide the row is.
        list.container.setContentSize({button.boundingBox().right(), size.height});
    }
}

void addButton(Layer& popup, const char* image, float x, const char* sound, Callback click) {
    popup.layout(ButtonEntry{.image = image,
                             .at = {x, iOSValue(315, 360, 315)},
                             .z = 2,
                             .touch = 1,
                             .attributes = {.touchSound = sound, .clickHandler = std::move(click)}});
}

}  // namespace

Ptr<Layer> createDrawingCard(const Callback& closeCallback, const Callback& doneCallback) {
    auto popup = createFullScreenDarkLayer();
    Layer& card = addCard(*popup);
    // At z 200 the sheet lies over m5.png at 1 but under m5b.png at 300, and the pens at 400 stay
    // above both.
    auto& canvas = card.addChild(make<DrawingCanvas>(sheet), 200);
    canvas.pen = redPen;
    Node& stickers = card.layout(SpriteEntry{.at = sheet.origin(), .z = 201, .size = sheet.size()});
    addPens(card, canvas);

    addButton(*popup, "level5/12.png", iOSValue(150, 150, 200), sounds::close, closeCallback);
    addButton(*popup, "level5/m8.png", iOSValue(265, 265, 330), sounds::menuClick, [&stickers, &canvas] {
        stickers.removeAllChildren();
        canvas.clear();
    });
    // Saving comes first, while the canvas still exists; closing comes last, since it may take the
    // popup and the canvas with it.
    addButton(*popup, "level5/13.png", iOSValue(380, 380, 460), sounds::close, [=, &canvas] {
        canvas.save();
        notify(doneCallback);
        notify(closeCallback);
    });
    return popup;
}

}  // namespace zorvanta
