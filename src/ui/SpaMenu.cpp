/*
 * Places the map and next buttons, and a photo button if it has a picture. A click reads its hook
 * only when it happens, so the hooks may be set after construction.
 */
#include "ui/SpaMenu.hpp"

#include "core/Environment.hpp"
#include "layers/Layout.hpp"
#include "layers/Sounds.hpp"

namespace zorvanta {

SpaMenu::SpaMenu(const MenuData& data) {
    touchThroughTransparent = true;
    const float right = iOSValue(530, 530, 650);
    addButton(tagMap, data.mapImage, {right, iOSValue(750, 920, 820)}, 0.5, [this] { notify(mapCallBack); });
    addButton(tagNext, data.nextImage, {right, iOSValue(650, 820, 720)}, 0.5, [this] { notify(nextCallBack); });
    nextButton().setVisible(false);
    // Without a picture the menu has no child tagged tagPhoto.
    if (data.photo.empty()) return;
    // The photo button accepts a click once a second at most, the other two every half second.
    ButtonLayer& photo = addButton(tagPhoto, data.photo, {10, iOSValue(750, 920, 825)}, 1,
                                   [this] { notify(savePictureHandler, *this); });
    photo.defaultTouchSound = sounds::camera;
}

ButtonLayer& SpaMenu::addButton(int tag, const std::string& image, Point corner, Seconds interval, Callback click) {
    return layout(ButtonEntry{.image = image,
                              .at = corner,
                              .z = 20,
                              .tag = tag,
                              .touch = 1,
                              .attributes = {.minClickInterval = interval, .clickHandler = std::move(click)}});
}

}  // namespace zorvanta
