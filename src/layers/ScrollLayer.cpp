/*
 * Sorts each touch on a list into scrolling, tapping an item, or handing the touch to an item
 * pulled out sideways. The start of a touch notes and dims the item under the finger. Moves then
 * shift the content relative to the offset it had at the start, until an item takes the touch and
 * further moves go to the container. A release turns the page or settles the list, and taps the
 * item if the finger hardly travelled.
 */
#include "layers/ScrollLayer.hpp"

#include "core/Environment.hpp"
#include "layers/SpriteLayer.hpp"
#include "native/Utils.hpp"
#include "platform/Audio.hpp"

namespace zorvanta {
namespace {

constexpr float SCROLL_MOVE_THRESHOLD = 5;
constexpr float SCROLL_TOOL_PICKUP_THRESHOLD = 30;
constexpr float SCROLL_BORDER_RESTRICTION_FACTOR = 0.75F;

float longestTapTravel() { return iOSValue2(20, 30); }

}  // namespace

ScrollLayer::ScrollLayer(const ScrollOptions& options, const Ptr<Layer>& items)
    : container(*items), scrollView(addChild(make<ScrollView>(items))), options_(options) {
    setPlacedByCorner(false);
    setContentSize(options.size);
    scrollView.setContentSize(options.size);
    scrollView.setPosition(options.size.center());
    Size content = options.size;
    // Only the scrolling direction grows: three pages of a list 300 wide give a container 900
    // wide.
    if (options.paginated) (isVertical() ? content.height : content.width) *= static_cast<float>(options.pages);
    container.setContentSize(content);
}

void ScrollLayer::removeAllItems() {
    container.removeAllTouchResponders();
    container.removeAllChildren();
    // A release that follows must not tap an item that was removed.
    gesture_.item = {};
}

bool ScrollLayer::onTouch(TouchPhase phase, Point point) {
    if (phase == TouchPhase::began) begin(point);
    if (phase == TouchPhase::moved) move(point);
    if (phase == TouchPhase::ended) end(point);
    if (phase == TouchPhase::cancelled) letGo();
    return true;
}

/// The list stays where it is and nothing is tapped, but no item is left dark or hanging in the air.
void ScrollLayer::letGo() {
    undimItem();
    gesture_.item = {};
    container.onTouch(TouchPhase::cancelled, gesture_.last);
}

void ScrollLayer::begin(Point point) {
    // Ends whatever an unfinished touch left behind, while `gesture_.last` still holds that
    // touch's point.
    letGo();
    gesture_ = {
        .start = point, .last = point, .startOffset = scrollView.contentOffset(), .item = container.responderAt(point)};
    if (gesture_.item) Utils::setColorDim(*gesture_.item, true);
}

void ScrollLayer::move(Point point) {
    if (hasContainerItemTouched()) {
        container.onTouch(TouchPhase::moved, point);
    } else {
        const Point drag = point - gesture_.start;
        // The path is added up, not the distance from the start: 25 forth and 25 back make 50, too
        // far for a tap although the finger is back where it began.
        gesture_.travel += std::abs(along(point - gesture_.last));
        // If no item takes the touch, the same move still scrolls.
        if (!(isPullingOut(drag) && pullOut(point))) scroll(along(drag));
    }
    gesture_.last = point;
}

void ScrollLayer::end(Point point) {
    if (!hasContainerItemTouched()) {
        const float drag = along(point - gesture_.start);
        // With a page 800 long and the default factor, a drag of 100 turns it. A negative drag
        // leads to the next page. Beyond the first or last page the clamp keeps the current one,
        // which slides back into place. `pages` must be at least 1 for the clamp to be valid.
        if (options_.paginated && std::abs(drag) >= along(contentSize()) * paginateFactor) {
            audio().playEffect(drag < 0 ? "sfx/common/swipe left.m4a" : "sfx/common/swipe right.m4a");
            showPage(std::clamp(currentPage_ + (drag < 0 ? 1 : -1), 1, options_.pages));
        } else {
            settle(drag);
        }
        undimItem();
        if (gesture_.item && gesture_.travel <= longestTapTravel()) gesture_.item->fakeTap(point);
    }
    gesture_.item = {};
    container.onTouch(TouchPhase::ended, point);
}

// The touch must have begun on a draggable sprite or beside all items. In a list 400 long with the
// default factor, a drag of 40 across and 25 along pulls out, while 40 across and 45 along
// scrolls.
bool ScrollLayer::isPullingOut(Point drag) const {
    const auto* sprite = dynamic_cast<const SpriteLayer*>(gesture_.item.get());
    const bool mayPull = !gesture_.item || (sprite != nullptr && sprite->moveOnTouch);
    const float sideways = std::abs(across(drag));
    const float lengthways = std::abs(along(drag));
    return mayPull && sideways >= SCROLL_TOOL_PICKUP_THRESHOLD && sideways > lengthways &&
           lengthways <= along(contentSize()) * paginateFactor;
}

/// Hands the touch to the first item that lies on the finger's way so far.
bool ScrollLayer::pullOut(Point point) {
    // The start is tried first, then points on the straight line to the finger, so a swipe that
    // begins beside an item can still pick it up.
    for (const float share : {0.F, 1 / 3.F, 2 / 3.F, 1.F}) {
        const Point sample = gesture_.start + (point - gesture_.start) * share;
        if (container.responderAt(sample) == nullptr) continue;
        container.onTouch(TouchPhase::began, sample);
        // An item may lie there and yet refuse the touch. The container then gets an end to match
        // the beginning it was sent.
        if (!hasContainerItemTouched()) {
            container.onTouch(TouchPhase::ended, sample);
            return false;
        }
        container.onTouch(TouchPhase::moved, point);
        // Earlier moves may have shifted the list, so it settles as it would on release.
        settle(along(point - gesture_.start));
        undimItem();
        return true;
    }
    return false;
}

void ScrollLayer::scroll(float drag) {
    // Once scrolling has begun the threshold no longer applies, so the finger can bring the list
    // right back to its start.
    if (!gesture_.isScrolling && std::abs(drag) <= SCROLL_MOVE_THRESHOLD) return;
    gesture_.isScrolling = true;
    const float offset = along(gesture_.startOffset) + drag;
    const float slack = SCROLL_BORDER_RESTRICTION_FACTOR * along(contentSize());
    // A view of 400 over content of 1200 ends at -800 and has a slack of 300, so offsets run from
    // -1100 to 300. Only the limit ahead of the drag is tested, and a move past it is skipped, not
    // shortened.
    if (drag >= 0 ? offset <= slack : offset >= endOffset() - slack) scrollView.setContentOffset(offsetAt(offset));
}

void ScrollLayer::settle(float drag) {
    const float offset = along(gesture_.startOffset) + drag;
    if (options_.paginated) {
        showPage(currentPage_);
    } else if (drag > 0 && offset > 0) {
        // A vertical list shorter than its view rests at the top: 300 in a view of 400 gives 100.
        // One of 600 gives -200, so 0 is used.
        scrollView.setContentOffset(offsetAt(isVertical() ? std::max(0.F, endOffset()) : 0), SCROLL_MOVE_DURATION);
    } else if (drag < 0 && offset < endOffset()) {
        scrollView.setContentOffset(offsetAt(endOffset()), SCROLL_MOVE_DURATION);
    }
}

void ScrollLayer::showPage(int page) {
    const int previous = std::exchange(currentPage_, page);
    // Page 3 of a view 300 long lies at -600.
    scrollView.setContentOffset(offsetAt(-along(contentSize()) * static_cast<float>(page - 1)), SCROLL_MOVE_DURATION);
    if (page != previous) notify(onPagingDone, page, previous);
}

Point ScrollLayer::offsetAt(float position) const {
    return isVertical() ? Point{gesture_.startOffset.x, position} : Point{position, gesture_.startOffset.y};
}

void ScrollLayer::undimItem() const {
    if (gesture_.item) Utils::setColorDim(*gesture_.item, false);
}

}  // namespace zorvanta
