#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "layers/SpriteLayer.hpp"

namespace zorvanta {

enum class Side { left, right };

/// One kind of thing, and the box that it belongs in.
struct SortingKind {
    std::string boxImage;
    Side side = Side::left;
    Point boxCorner;
    std::string thingImage;
    /// Shown in the thing's place after a wrong swipe.
    std::string redImage;
};

/// The boxes at the sides and the queue of things between them. It reports swipes, and leaves the score to its owner.
class SortingTable : public Layer {
public:
    /// The boxes appear in the order of `kinds`.
    explicit SortingTable(std::vector<SortingKind> kinds) : kinds_(std::move(kinds)) {}

    /// At most once in a touch, and not while a wrong thing blinks.
    std::function<void(Side)> onSwipe;

    /// Shows as many boxes as suit the number sorted, moves the queue up, and tops it up with things for those boxes.
    void fillQueue(int count);
    /// Takes every box and thing away.
    void clear();

    Side sideOfFront() const { return queue_.front().side; }
    void removeFront();
    /// Pulses the front thing in red for 1.5 s.
    void blinkFront();

    bool onTouchBegan(Point point) override;
    void onTouchMoved(Point point) override;

private:
    struct Thing {
        SpriteLayer& picture;
        SpriteLayer& redCopy;
        Side side;
    };

    void ensureBoxes(int count);
    SpriteLayer& addThing();

    std::vector<SortingKind> kinds_;
    int boxCount_ = 0;
    std::deque<Thing> queue_;
    ActionHandle blink_;
    /// Where the touch began, until it has counted as a swipe.
    std::optional<float> swipeStart_;
};

}  // namespace zorvanta
