#pragma once

#include "rounds/kit/ItemPickerPanel.hpp"
#include "rounds/kit/Voices.hpp"

namespace zorvanta {

struct PickerData {
    int slot = 0;
    int checkListIndex = 0;
    /// Both hold one %d for the item's number.
    std::string iconsFormat;
    std::string bigImageFormat;
    int bigImageTag = 0;  ///< the model's sprite that shows the choice
    Praise praise;
    /// What else a choice changes in this round.
    std::function<void(int number)> onChoice;
};

/// A tool that opens the picker. A choice goes onto the model, and the first one ticks the task.
class PickerTask {
public:
    PickerTask(const ToolContext& round, ItemPickerPanel& panel, PickerData data);

private:
    void applyChoice(int number);

    ToolContext round_;
    PickerData data_;
    ToolLayer& tool_;
};

}  // namespace zorvanta
