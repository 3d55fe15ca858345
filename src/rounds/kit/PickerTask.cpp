/*
 * Fills the shared picker with its own icons when its tool is touched, and puts the chosen picture
 * onto the model.
 */
#include "rounds/kit/PickerTask.hpp"

#include "platform/Format.hpp"

namespace zorvanta {

PickerTask::PickerTask(const ToolContext& round, ItemPickerPanel& panel, PickerData data)
    : round_(round), data_(std::move(data)), tool_(round.tool(data_.slot)) {
    tool_.addTouchBeganAction([this, &panel](Point) {
        panel.showPickerPanel();
        // Filled at every touch, because another tool may have used the panel since. Choices go to
        // the tool touched last.
        panel.fillPickerList(
            {.iconsFormat = data_.iconsFormat, .clickCallback = [this](int number) { applyChoice(number); }});
    });
}

void PickerTask::applyChoice(int number) {
    notify(data_.onChoice, number);
    auto& shown = round_.layerModel.child<SpriteLayer>(data_.bigImageTag);
    shown.setVisible(true);
    shown.setSprite(formatted(data_.bigImageFormat, number));
    // Later choices still change the picture, but do not finish the task again.
    if (!tool_.hadDone) round_.finishTask(tool_, data_.checkListIndex);
    data_.praise.playPraise();
}

}  // namespace zorvanta
