/*
 * Shows the boxes and a column of three things drawn at random, and turns touches into swipes to
 * the left or right. The owner judges a swipe, and then either removes the front thing and calls
 * `fillQueue`, or lets the thing blink. The boxes on show only grow in number until `clear`, and
 * things are drawn from their kinds alone.
 */
#include "minigames/sorting/SortingTable.hpp"

#include "engine/Actions.hpp"
#include "engine/Stage.hpp"

namespace zorvanta {
namespace {

constexpr std::size_t queueLength = 3;
constexpr float swipeDistance = 40;

/// Two at first, a third for the first thing sorted, and one more for every four.
int boxesFor(int count) { return count == 0 ? 2 : 3 + count / 4; }

}  // namespace

void SortingTable::fillQueue(int count) {
    // Comes first, as `addThing` draws only from the kinds whose boxes are shown.
    ensureBoxes(count);
    // Keeps its y between calls, so new things continue where the old ones end. Heights of 100 and
    // 120 give 0 and 170.
    auto nextPlace = [y = -150.F](const Node& thing) mutable {
        y += thing.contentSize().height + 50;
        return Point{400, y};
    };
    for (const Thing& thing : queue_) thing.picture.runAction(moveTo(0.25, nextPlace(thing.picture)));
    while (queue_.size() < queueLength) {
        SpriteLayer& thing = addThing();
        thing.setPosition(nextPlace(thing));
    }
}

void SortingTable::ensureBoxes(int count) {
    // Goes on from the boxes already there and stops at the end of the list: with six kinds, a
    // count of 16 asks for seven and gets six.
    for (; boxCount_ < boxesFor(count) && boxCount_ < std::ssize(kinds_); ++boxCount_) {
        const SortingKind& kind = kinds_[boxCount_];
        addChild(make<SpriteLayer>(kind.boxImage), 100).setCorner(kind.boxCorner);
    }
}

SpriteLayer& SortingTable::addThing() {
    const SortingKind& kind = kinds_.at(chance().between(0, boxCount_ - 1));
    queue_.push_back({.picture = addChild(make<SpriteLayer>(kind.thingImage), 100),
                      .redCopy = addChild(make<SpriteLayer>(kind.redImage), 90),
                      .side = kind.side});
    queue_.back().redCopy.setVisible(false);
    return queue_.back().picture;
}

void SortingTable::clear() {
    removeAllChildren();
    boxCount_ = 0;
    // The entries refer to the pictures just removed, so they must go too.
    queue_.clear();
}

void SortingTable::removeFront() {
    queue_.front().picture.removeFromParent();
    queue_.front().redCopy.removeFromParent();
    queue_.pop_front();
}

void SortingTable::blinkFront() {
    const Thing& thing = queue_.front();
    thing.picture.setVisible(false);
    // The red copy does not move up with the queue, so it is put in place only now.
    thing.redCopy.setPosition(thing.picture.position());
    thing.redCopy.setVisible(true);
    blink_ = thing.redCopy.runAction(sequence(repeat(sequence(scaleTo(0.25, 1.2F), scaleTo(0.25, 1)), 3), hideNode(),
                                              call([thing] { thing.picture.setVisible(true); })));
}

bool SortingTable::onTouchBegan(Point point) {
    swipeStart_ = point.x;
    return true;
}

void SortingTable::onTouchMoved(Point point) {
    if (!swipeStart_ || std::abs(point.x - *swipeStart_) <= swipeDistance) return;
    const Side side = point.x < *swipeStart_ ? Side::left : Side::right;
    // A touch is used up by its first swipe, even when that is dropped because of the blinking.
    swipeStart_.reset();
    if (!blink_.isRunning()) notify(onSwipe, side);
}

}  // namespace zorvanta
