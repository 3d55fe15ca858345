/*
 * Lays out two scrolling lists, one of categories and one of items, and turns taps on them into
 * garments for a model. A tap on a category goes out through popHandler, and reloadVerticalItems
 * or reloadItems then refills the item list by way of load and addItem. A tap on an item goes to
 * the lock check first, then to the dresser, then to itemSelectedCallBack. The loaded Shelf ties
 * these together: item buttons read it when they are tapped, not when they are made, so the shelf
 * and the buttons must change together.
 */
#include "tools/DressBench.hpp"

#include "core/Environment.hpp"
#include "engine/Actions.hpp"
#include "layers/Layout.hpp"
#include "layers/Sounds.hpp"
#include "platform/Audio.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

constexpr int categoryListTag = 9999;
constexpr int itemListTag = 99999;

SpriteEntry background(const std::string& image, int z, int tag, bool visible) {
    return {.image = image, .at = {-5, iOSValue(0, 110, 60)}, .z = z, .tag = tag, .visible = visible};
}

ButtonEntry closeButton(const std::string& image, Callback click) {
    return {.image = image,
            .at = {110, iOSValue(670, 790, 730)},
            .z = 40,
            .tag = 45,
            .touch = 10,
            .visible = false,
            .attributes = {.touchSound = sounds::close, .minClickInterval = 1, .clickHandler = std::move(click)}};
}

Ptr<ScrollLayer> freeList(Size size, ScrollDirection direction) {
    return make<ScrollLayer>(ScrollOptions{.size = size, .direction = direction, .paginated = false});
}

Size itemRowSize() { return {env().canvasSize.width - iOSValue2(100, 140), iOSValue2(90, 110)}; }
Size categoryRowSize() { return {env().canvasSize.width - 2 * iOSValue2(40, 60), 100}; }

/// Puts the button in the middle of a column, at that place counted from the bottom.
void placeInColumn(Node& button, const ScrollLayer& column, float spacing, int place) {
    // Places count from 1, so the lowest button's centre lies one full spacing above the bottom
    // edge.
    button.setPosition({column.contentSize().width / 2, spacing * static_cast<float>(place)});
}

// The container gets its new height before topOffset is asked for. The list first jumps to offset
// zero and from there slides to its top in half a second.
void scrollToTop(ScrollLayer& column, float contentHeight) {
    column.container.setContentSize({column.contentSize().width, contentHeight});
    column.scrollView.setContentOffset({});
    column.scrollView.setContentOffset(column.topOffset(), 0.5);
}

void endRowAt(ScrollLayer& row, float contentWidth) {
    row.container.setContentSize({contentWidth, row.contentSize().height});
}

}  // namespace

Ptr<DressBench> createDressBench(const DressBottomItemData& data) {
    // Held while the constructor makes its buttons. The category buttons and the photo button are
    // then given sounds of their own.
    const TouchSoundScope pressSound(sounds::iconClick);
    return make<DressBench>(data);
}

// Members are initialised in the order of their declaration. Both backgrounds must come before the
// lists, because addColumn reads a background's size and position.
DressBench::DressBench(const DressBottomItemData& data)
    : isHorizontal_(data.direction == ScrollDirection::horizontal),
      spacing_(data.positionRelations),
      categoryBackground_(layout(background(data.bg.image, 2, 25, true))),
      itemBackground_(layout(background(data.bg.image1, 30, 35, false))),
      closeButton_(layout(closeButton(data.bg.closeFile, [this] { showItems(false); }))),
      itemList_(isHorizontal_ ? addRow(itemRowSize(), iOSValue2(170, 165), {.z = 13, .tag = itemListTag, .touch = 11})
                              : addColumn(itemBackground_, 35, itemListTag)),
      categoryList_(isHorizontal_
                        ? addRow(categoryRowSize(), iOSValue2(60, 65), {.z = 11, .tag = categoryListTag, .touch = 10})
                        : addColumn(categoryBackground_, 11, categoryListTag)) {
    if (isHorizontal_) {
        fillCategoryRow(data);
    } else {
        fillCategoryColumn(data);
    }
    addMenu(data.menu);
}

// The column is 150 shorter than its background and sits 15 lower, which keeps the scrolling
// buttons inside the picture's border.
ScrollLayer& DressBench::addColumn(const Node& background, int z, int tag) {
    const Size size{background.contentSize().width, background.contentSize().height - 150};
    ScrollLayer& column = addResponder(freeList(size, ScrollDirection::vertical), {.z = z, .tag = tag, .touch = 100});
    column.setPosition(background.position() - Point{0, 15});
    return column;
}

ScrollLayer& DressBench::addRow(Size size, float y, Slot slot) {
    ScrollLayer& row = addResponder(freeList(size, ScrollDirection::horizontal), slot);
    row.setPosition({env().canvasSize.width / 2, y});
    return row;
}

void DressBench::addMenu(const DressBottomItemData::Menu& menu) {
    // The click handler refers to the member itself, since the owner assigns the handlers after
    // construction and a copy taken here would stay empty. Pass members, not temporaries: the
    // reference is used long after this call.
    const auto add = [this](int tag, const std::string& image, Point corner, const Callback& hook) -> ButtonLayer& {
        return layout(ButtonEntry{.image = image,
                                  .at = corner,
                                  .z = 20010,
                                  .tag = tag,
                                  .touch = 200,
                                  .attributes = {.minClickInterval = 1, .clickHandler = [&hook] { notify(hook); }}});
    };
    const float right = iOSValue(530, 530, 664);
    const float top = iOSValue(750, 911, 825);
    add(100, menu.photo, {10, top}, savePictureHandler).touchSound = sounds::camera;
    add(102, menu.map, {right, top}, mapHandler);
    add(tagNext, menu.nextScene, {right, iOSValue(630, 801, 715)}, nextSceneHandler).setVisible(false);
}

ButtonLayer& DressBench::addCategory(const DressBottomItemData::Category& data, int category, int touchPriority) {
    ButtonLayer& button = categoryList_.container.addResponder(make<ButtonLayer>(data.image),
                                                               {.tag = itemTagBase + category, .touch = touchPriority});
    button.touchSound = sounds::menuClick;
    // The owner hears of the tap before the bench changes its own look, so on a vertical bench the
    // items can be refilled before they are shown.
    button.tapHandler = [this, &button, category, sound = data.sound] {
        if (!sound.empty()) audio().playEffect(sound);
        notify(popHandler, button);
        if (isHorizontal_) {
            markCategory(category);
        } else {
            showItems(true);
        }
    };
    categoryButtons_.push_back(&button);
    return button;
}

void DressBench::fillCategoryColumn(const DressBottomItemData& data) {
    const int count = static_cast<int>(data.items.size());
    for (int place = 1; place <= count; ++place) {
        // Places run upwards while categories read downwards. With 5 categories, place 1 at the
        // bottom gets category 5, and place 5 at the top gets category 1.
        const int category = count - place + 1;
        placeInColumn(addCategory(data.items[category - 1], category, 0), categoryList_, spacing_.disY, place);
    }
    // The top button's centre lies at disY times count, so firstY is what remains above it. With 5
    // categories, disY 120 and firstY 30, the height is 630 and the top centre is at 600.
    scrollToTop(categoryList_, spacing_.disY * static_cast<float>(count) + spacing_.firstY);
}

void DressBench::fillCategoryRow(const DressBottomItemData& data) {
    int category = 0;
    for (const auto& entry : data.items) {
        ButtonLayer& button = addCategory(entry, ++category, 10);
        const float width = button.contentSize().width;
        // Each corner is worked out from the button's own width, so the gaps are even when the
        // pictures share one width. At width 100 and gap 45, the third button starts at 290.
        const float left = static_cast<float>(category - 1) * (width + iOSValue(45, 45, 35));
        button.setStateSprite(entry.image2, "selected");
        button.setScale(0.85F);
        button.setCorner({left, 0});
        button.touchEndedHandler = [this, &button](Point) {
            ignoreTouchesBriefly();
            scrollIntoView(button);
        };
        // The row's width is set anew for each button, and the last one leaves it reaching 10 past
        // that button's unscaled width.
        endRowAt(categoryList_, left + width + 10);
    }
}

// Swaps the two lists of a vertical bench. A horizontal bench does not get here, as its category
// taps mark a button instead and its close button stays hidden.
void DressBench::showItems(bool shown) {
    categoryList_.setVisible(!shown);
    itemBackground_.setVisible(shown);
    closeButton_.setVisible(shown);
    itemList_.setVisible(shown);
}

void DressBench::markCategory(int category) {
    for (ButtonLayer* button : categoryButtons_) {
        button->setState(button->tag() == itemTagBase + category ? "selected" : "normal");
    }
}

void DressBench::scrollIntoView(const Node& categoryButton) {
    constexpr float margin = 15;
    const Rect box = nodeRect(categoryButton);
    const float width = categoryList_.contentSize().width;
    ScrollView& view = categoryList_.scrollView;
    // The offset is added to a button's place to get where it appears, so it turns negative as the
    // row moves left. With a button at 145 and offset -200 it appears at -55, and the new offset
    // of -130 puts it at 15.
    if (box.x + view.contentOffset().x < margin) {
        view.setContentOffset({margin - box.x, 0}, SCROLL_MOVE_DURATION);
    } else if (box.right() + view.contentOffset().x > width) {
        // In a row 600 wide, a button ending at 700 with offset 0 gets the offset -107.5 and then
        // ends at 592.5, half a margin inside the edge.
        view.setContentOffset({width - margin / 2 - box.right(), 0}, SCROLL_MOVE_DURATION);
    }
}

void DressBench::ignoreTouchesBriefly() { runActionSafe(delay(0.2)); }

void DressBench::reloadVerticalItems(const DressCategoryData& data, int category, Node& layer,
                                     DressCallBack clickCallBack) {
    // If the category is already loaded, the data, layer and callback passed here are dropped, and
    // the earlier ones stay in use.
    if (!load({category, data, layer, std::move(clickCallBack)})) return;
    const int count = data.icons.count();
    for (int place = 1; place <= count; ++place) {
        // The tag follows the place from the bottom, not the item: of 8 items, item 1 is on top
        // with the tag 1008. In reloadItems the tag follows the item.
        ButtonLayer& button = addItem(count - place + 1, {.z = 10, .tag = itemTagBase + place});
        placeInColumn(button, itemList_, spacing_.itemDisY, place);
    }
    scrollToTop(itemList_, spacing_.itemDisY * static_cast<float>(count) + spacing_.itemFirstY);
}

void DressBench::reloadItems(const DressCategoryData& data, int category, Node& layer, DressCallBack clickCallBack) {
    // Marked before the early return, so that the mark is right even when the items need no
    // reloading.
    markCategory(category);
    if (!load({category, data, layer, std::move(clickCallBack)})) return;
    for (int item = 1; item <= data.icons.count(); ++item) {
        ButtonLayer& button = addItem(item, {.z = 10, .tag = itemTagBase + item, .touch = 11});
        button.setCorner({static_cast<float>(item - 1) * iOSValue2(150, 180), iOSValue2(0, 15)});
        endRowAt(itemList_, nodeRect(button).right());
    }
    itemList_.scrollView.setContentOffset({}, SCROLL_MOVE_DURATION);
}

/// Empties the item list for another category. False if it is the same one.
bool DressBench::load(Shelf shelf) {
    // An empty shelf has category 0 and categories count from 1, so the first load goes through.
    if (shelf.category == shelf_.category) return false;
    shelf_ = std::move(shelf);
    itemList_.removeAllItems();
    // Opening also writes the store of the category being left, and it must come before the
    // addItem calls, which put the new locks on the buttons.
    locks_.open(shelf_.data.videoLockManager, shelf_.data.lockArray);
    return true;
}

ButtonLayer& DressBench::addItem(int item, Slot slot) {
    auto& button = itemList_.container.addResponder(make<ButtonLayer>(formatted(shelf_.data.icons.format, item)), slot);
    button.touchSound = sounds::iconClick;
    button.tapHandler = [this, &button, item] {
        // A locked item stops here: nothing is put on and the owner is not told.
        if (ItemLocks::offerVideo(button)) return;
        ignoreTouchesBriefly();
        dresser_.pick(shelf_, item, button);
        notify(itemSelectedCallBack, shelf_.category, item);
    };
    // Locks register in the order of these calls, which on a vertical bench runs from the last
    // item to the first. Changing the filling order would match saved lock states with other
    // items.
    locks_.add(button, item);
    return button;
}

}  // namespace zorvanta
