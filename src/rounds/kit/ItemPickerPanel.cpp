/*
 * Joins a side panel and a scrolling list into one picker that can be filled again for another set
 * of choices. The list is a separate child of the root laid over the panel, so showing and closing
 * have to switch both. Each fill opens the locks, replaces the buttons and slides the list to its
 * top. Saving the locks finds the list by its tag.
 */
#include "rounds/kit/ItemPickerPanel.hpp"

#include "layers/ScrollLayer.hpp"
#include "layers/Sounds.hpp"
#include "platform/Format.hpp"
#include "tools/ItemLocks.hpp"

namespace zorvanta {
namespace {

constexpr int listTag = 7777;

}  // namespace

class PickerList : public ScrollLayer {
public:
    explicit PickerList(Size size)
        : ScrollLayer({.size = size, .direction = ScrollDirection::vertical, .paginated = false}) {}

    ItemLocks locks;

    void fill(const PickerListData& data) {
        // Comes before the loop, because addItem hands each new button to the locks.
        locks.open(data.videoLockManager, data.lockArray);
        removeAllItems();
        float width = 0;
        for (int position = 1; position <= data.itemsCount; ++position) {
            width = addItem(data, position).contentSize().width;
        }
        // With the defaults this is 8 * 120 + 60 = 1020 high. The top item is centred at 960,
        // which leaves firstY above it.
        container.setContentSize({width, static_cast<float>(data.itemsCount) * data.disY + data.firstY});
        scrollView.setContentOffset({});
        scrollView.setContentOffset(topOffset(), 0.5);
    }

private:
    /// Positions count from the bottom, and numbers from the top.
    ButtonLayer& addItem(const PickerListData& data, int position) {
        // Of eight items, position 1 gets number 8 and position 8 gets number 1.
        const int number = data.itemsCount - position + 1;
        auto& item = container.addResponder(make<ButtonLayer>(formatted(data.iconsFormat, number)),
                                            {.z = 10, .tag = 1000 + position, .touch = 11});
        item.setPosition({data.firstX, static_cast<float>(position) * data.disY});
        item.touchSound = sounds::iconClick;
        // The callback is copied, since the data may be a temporary that is gone by the time of a
        // click.
        item.clickHandler = [&item, number, choose = data.clickCallback] {
            if (!ItemLocks::offerVideo(item)) notify(choose, number);
        };
        locks.add(item, number);
        return item;
    }
};

ItemPickerPanel::ItemPickerPanel(Layer& root, const PickerPanelData& data)
    : side_(root, {.image = data.image,
                   .slot = {.z = 11, .tag = 8888, .touch = 1},
                   .closeTag = 6666,
                   .closeHeight = data.closeHeight}),
      list_(root.addResponder(make<PickerList>(Size{side_.panel.contentSize().width + data.listWidthAdjustment,
                                                    side_.panel.contentSize().height - 150}),
                              {.z = 11, .tag = listTag, .touch = 10001})) {
    list_.setPosition(side_.panel.position());
    list_.setVisible(false);
    // The close button hides just the side panel's own nodes, so the list has to follow here. The
    // callback holds this object's address, so the object must not move.
    side_.onClose = [this] { list_.setVisible(false); };
}

void ItemPickerPanel::showPickerPanel() {
    side_.setVisible(true);
    list_.setVisible(true);
}

void ItemPickerPanel::fillPickerList(const PickerListData& data) { list_.fill(data); }

// The round's layer must be the root on which the picker was built.
void savePickerLocks(const ToolContext& round) { round.layer.child<PickerList>(listTag).locks.save(); }

}  // namespace zorvanta
