#pragma once

#include <functional>

#include "engine/ScrollView.hpp"
#include "layers/Layer.hpp"

namespace zorvanta {

enum class ScrollDirection { horizontal, vertical };

inline constexpr Seconds SCROLL_MOVE_DURATION = 0.2;

struct ScrollOptions {
    Size size;
    ScrollDirection direction = ScrollDirection::horizontal;
    /// The list settles on whole pages, rather than where the finger left it.
    bool paginated = true;
    int pages = 1;
};

/// A scrolling list, placed by its centre. It decides for each touch whether it scrolls the list, taps an item, or
/// pulls a tool out across the direction of scrolling. Items are children and responders of `container`.
class ScrollLayer : public Layer {
public:
    explicit ScrollLayer(const ScrollOptions& options) : ScrollLayer(options, make<Layer>()) {}

    /// At first as large as all pages. The owner of a list without pages enlarges it as it adds items.
    Layer& container;
    ScrollView& scrollView;
    /// The share of a page that a drag must cover to turn it.
    float paginateFactor = 0.125F;
    std::function<void(int currentPage, int previousPage)> onPagingDone;

    int currentPage() const { return currentPage_; }
    /// The content offset that shows the top of a vertical list.
    Point topOffset() const { return {0, contentSize().height - container.contentSize().height}; }
    void removeAllItems();

    bool hasContainerItemTouched() const { return container.isResponderTouched(); }
    bool onTouch(TouchPhase phase, Point point) override;

private:
    struct Gesture {
        Point start;
        Point last;
        Point startOffset;
        float travel = 0;
        bool isScrolling = false;
        Weak<Layer> item;
    };

    ScrollLayer(const ScrollOptions& options, const Ptr<Layer>& items);

    bool isVertical() const { return options_.direction == ScrollDirection::vertical; }
    float along(Point p) const { return isVertical() ? p.y : p.x; }
    float across(Point p) const { return isVertical() ? p.x : p.y; }
    float along(Size size) const { return along(Point{size.width, size.height}); }
    Point offsetAt(float position) const;
    float endOffset() const { return along(contentSize()) - along(container.contentSize()); }

    void letGo();
    void begin(Point point);
    void move(Point point);
    void end(Point point);
    bool isPullingOut(Point drag) const;
    bool pullOut(Point point);
    void scroll(float drag);
    void settle(float drag);
    void showPage(int page);
    void undimItem() const;

    ScrollOptions options_;
    int currentPage_ = 1;
    Gesture gesture_;
};

}  // namespace zorvanta
