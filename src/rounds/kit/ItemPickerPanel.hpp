#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Environment.hpp"
#include "rounds/care/ToolContext.hpp"
#include "rounds/kit/SidePanel.hpp"

namespace zorvanta {

class PickerList;

struct PickerPanelData {
    std::string image;
    float closeHeight = iOSValue(670, 830, 745);
    /// How much wider than the panel the list is.
    float listWidthAdjustment = iOSValue(15, 15, -30);
};

struct PickerListData {
    std::string iconsFormat;  ///< with one %d for the item's number, counted from the top
    int itemsCount = 8;
    float firstX = iOSValue(90, 90, 70);  ///< of every item's centre
    float firstY = 60;                    ///< the space above the top item's centre
    float disY = 120;
    std::function<void(int number)> clickCallback;
    /// The ascending numbers of the items that a rewarded video unlocks, and the store that remembers them.
    std::vector<int> lockArray;
    std::shared_ptr<VideoLockManager> videoLockManager;
};

/// The side panel with a scrolling list of choices, which all the pickers of a round share.
class ItemPickerPanel {
public:
    ItemPickerPanel(Layer& root, const PickerPanelData& data);

    void showPickerPanel();
    /// Replaces the list's items, and slides from the last to the first.
    void fillPickerList(const PickerListData& data);

private:
    SidePanel side_;
    PickerList& list_;
};

/// Builds the picker, hidden, on the round's root.
inline ItemPickerPanel& buildPickerPanel(const ToolContext& round, const PickerPanelData& data) {
    return round.layer.own<ItemPickerPanel>(round.layer, data);
}

/// A round's `exitActions`: lets the lock store of the picker's list, if it has one, write its state.
void savePickerLocks(const ToolContext& round);

}  // namespace zorvanta
