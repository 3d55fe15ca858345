/*
 * Places a panel and its close button on the root and switches them together. Closing by the
 * button also plays a sound and tells the owner, while a plain setVisible(false) does neither.
 */
#include "rounds/kit/SidePanel.hpp"

#include "core/Environment.hpp"
#include "layers/Layout.hpp"
#include "layers/Sounds.hpp"
#include "platform/Audio.hpp"
#include "rounds/care/CareData.hpp"

namespace zorvanta {

SidePanel::SidePanel(Layer& root, const SidePanelData& data)
    : panel(root.layout(SpriteEntry{
          .image = data.image, .at = benchCorner(), .z = data.slot.z, .tag = data.slot.tag, .touch = data.slot.touch})),
      closeButton_(
          root.layout(ButtonEntry{.image = "menu/13.png",
                                  .at = {iOSValue(110, 110, 105), data.closeHeight},
                                  .z = data.slot.z,
                                  .tag = data.closeTag,
                                  .touch = 10001,
                                  .attributes = {.minClickInterval = 1, .clickHandler = [this] { close(); }}})) {
    setVisible(false);
}

void SidePanel::setVisible(bool visible) {
    panel.setVisible(visible);
    closeButton_.setVisible(visible);
}

void SidePanel::close() {
    audio().playEffect(sounds::close);
    setVisible(false);
    // Runs last, so the owner finds the panel already hidden. ItemPickerPanel uses it to hide the
    // list that lies on top.
    notify(onClose);
}

}  // namespace zorvanta
