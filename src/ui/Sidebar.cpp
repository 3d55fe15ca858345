/*
 * Stacks rows upwards in a scrolling container and remembers the one tapped last. The running
 * height totalItemHeight_ tells where the next row goes and how tall the container must be, so
 * adding and clearing keep the two in step. A tap that was not a drag goes to select, which marks
 * the row and scrolls to it, and then to the caller's onClick.
 */
#include "ui/Sidebar.hpp"

#include "core/Environment.hpp"
#include "layers/SpriteLayer.hpp"
#include "platform/Audio.hpp"

namespace zorvanta {
namespace {

struct RowTouch {
    float lastY = 0;
    float totalMoveY = 0;
};

void addLockBadge(Layer& row) {
    Sprite& badge = row.addChild(make<Sprite>("characters/4.png"), 100, 10087);
    badge.setCorner({row.contentSize().width - badge.contentSize().width, 0});
}

}  // namespace

Sidebar::Sidebar(const SidebarOptions& options)
    : ScrollLayer({.size = options.size, .direction = ScrollDirection::vertical, .paginated = false}),
      style_(options) {}

Layer& Sidebar::addItem(const std::string& image, const SidebarRow& row) {
    return addSubLayer(make<SpriteLayer>(image), row);
}

Layer& Sidebar::addSubLayer(Ptr<Layer> subLayer, const SidebarRow& row) {
    Layer& added = container.addResponder(std::move(subLayer), {.z = 1, .tag = row.tag});
    if (row.locked) addLockBadge(added);
    const float height = added.contentSize().height;
    added.setPlacedByCorner(false);
    // The position is the row's centre. With a padding of 10, two rows 100 high are centred at 50
    // and 160, and the container grows to 220.
    added.setPosition({contentSize().width / 2 + style_.centerXOffset, totalItemHeight_ + height / 2});
    makeTappable(added, row.onClick);

    totalItemHeight_ += height + style_.buttonYPadding;
    container.setContentSize({container.contentSize().width, totalItemHeight_});
    scrollView.setContentOffset(topOffset());
    return added;
}

void Sidebar::clear() {
    removeAllItems();
    totalItemHeight_ = 0;
    lastItemSelected_ = {};
    container.setContentSize(contentSize());
}

void Sidebar::scanThroughAnimate(Seconds delay, Seconds duration) {
    scrollView.setContentOffset({});
    after(delay, [this, duration] { scrollView.setContentOffset(topOffset(), duration); });
}

void Sidebar::makeTappable(Layer& row, const std::function<void(Layer&, Point)>& onClick) {
    auto& touch = row.own<RowTouch>();
    row.touchBeganHandler = [&touch](Point point) {
        touch = {.lastY = point.y};
        return true;
    };
    row.touchMovedHandler = [&touch](Point point) {
        // Adds up the path, not the net distance, so a finger that drags the list and comes back
        // to its start still does not count as a tap.
        touch.totalMoveY += std::abs(point.y - std::exchange(touch.lastY, point.y));
    };
    row.touchEndedHandler = [this, &row, &touch, onClick](Point point) {
        if (touch.totalMoveY > iOSValue2(20, 40)) return;
        select(row);
        notify(onClick, row, point);
    };
}

void Sidebar::select(Layer& row) {
    if (!style_.noScaleOnClick) {
        // The old row shrinks before the new one grows: a second tap on the same row must leave it
        // enlarged.
        if (lastItemSelected_) lastItemSelected_->setScale(1);
        row.setScale(1.2F);
    }
    lastItemSelected_ = row;
    bringIntoView(row);
    if (!style_.noSoundOnClick) audio().playEffect("sfx/common/right side icon click.mp3");
}

void Sidebar::bringIntoView(const Layer& row) {
    const float reach = row.contentSize().height / 2 + style_.buttonYPadding;
    const float low = row.position().y - reach;
    const float high = row.position().y + reach;
    const Point offset = scrollView.contentOffset();
    // The visible part runs from -offset.y to the list's height minus offset.y. A list 300 high at
    // offset -100 shows 100 to 400, so a row reaching 450 moves the offset to -150.
    if (low < -offset.y) {
        scrollView.setContentOffset({offset.x, -low}, 0.1);
    } else if (high > contentSize().height - offset.y) {
        scrollView.setContentOffset({offset.x, contentSize().height - high}, 0.1);
    }
}

}  // namespace zorvanta
