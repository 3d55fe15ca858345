/*
 * Shows a picture in a shrunken preview and saves it with its watermark. The builder renders the
 * subject, the popup wraps that image in a photo node, and the save button writes this node to a
 * file and hands the file to the album. After a successful save, the close callback goes along
 * with the message that reports it.
 */
#include "ui/PhotoPopup.hpp"

#include "core/Environment.hpp"
#include "engine/Stage.hpp"
#include "layers/Layout.hpp"
#include "layers/Sounds.hpp"
#include "native/Utils.hpp"
#include "platform/Log.hpp"
#include "ui/PopupParts.hpp"

namespace zorvanta {
namespace {

/// Answers the photo itself: the picture with its watermark, at full size inside the shrunken preview.
Node& addPreview(Layer& popup, Image picture) {
    const Size size = popup.contentSize();
    Node& preview = popup.addChild(make<SpriteLayer>(size), 10);
    preview.setScale(iOSValue(540, 477, 540) / 640);
    preview.setPosition(size.center() + Point{0, 20.5F});

    // The scale sits one level up, on the preview, so the photo node that `save` writes has none
    // of its own.
    Node& photo = preview.addChild(make<SpriteLayer>(size));
    photo.setPosition(size.center());
    photo.addChild(make<Sprite>(std::move(picture)), 1).setPosition(size.center());
    photo.addChild(make<Sprite>("menu/share/logo.png"), 2).setCorner(iOSValue<Point>({360, 18}, {350, 12}, {500, 19}));
    return photo;
}

void save(Node& photo, const Callback& close) {
    const auto path = saveImageFile(photo, "screenshot.jpg");
    if (!path) {
        cclog("the photo could not be written");
        return;
    }
    // The callback holds its own copy of `close`, so it does not depend on `save` still running.
    // On a failure `close` is not passed on, and the popup stays up.
    utils().saveToPhotosAlbum(*path, photo, [&photo, close](bool saved) {
        if (saved) {
            utils().messageBox("Photo Saved!", "Your image was saved to your Camera Roll!", "Ok", photo, close);
        } else {
            cclog("the photo could not be added to the album");
        }
    });
}

}  // namespace

Ptr<Layer> createSaveImage(Image picture, const Callback& closeCallback, const SaveData& data) {
    auto popup = createFullScreenDarkLayer();
    Node& photo = addPreview(*popup, std::move(picture));
    popup->layout(SpriteEntry{.image = iOSValue("menu/share/i4.png", "menu/share/i5.png", "menu/share/ipad.png"),
                              .at = iOSValue<Point>({24, 23}, {53, 83}, {30, 23}),
                              .z = 1});
    popup->layout(ButtonEntry{.image = "menu/share/1.png",
                              .at = iOSValue<Point>({457, 41}, {405, 100}, {544, 30}),
                              .z = 2,
                              .touch = 1,
                              .attributes = {.touchSound = sounds::iconClick,
                                             .clickHandler = [&photo, closeCallback] { save(photo, closeCallback); }}});
    addCloseButton(*popup, data.closeImage, iOSValue<Point>({10, 885}, {25, 996}, {14, 940}),
                   {.z = 100, .tag = 0, .touch = 1}, closeCallback);
    return popup;
}

PopupBuilder photoPopupOf(const Node& subject) {
    // The subject is rendered when the builder runs, not here, so it has to live until then, and
    // each run takes a new picture.
    return
        [&subject](const Callback& close) { return createSaveImage(renderToImage(subject, env().canvasSize), close); };
}

}  // namespace zorvanta
