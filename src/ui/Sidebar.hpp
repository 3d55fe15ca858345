#pragma once

#include <functional>
#include <string>

#include "layers/ScrollLayer.hpp"

namespace zorvanta {

struct SidebarOptions {
    Size size;
    float centerXOffset = 0;   ///< of every row, from the list's centre line
    float buttonYPadding = 0;  ///< the space above each row
    bool noScaleOnClick = false;
    bool noSoundOnClick = false;
};

struct SidebarRow {
    int tag = Node::noTag;
    /// Gets the row, and the tap's place in the world.
    std::function<void(Layer&, Point)> onClick;
    /// Only adds a badge: a locked row is tapped like any other.
    bool locked = false;
};

/// A vertical list whose rows stack upwards. A tapped row is brought fully into view.
class Sidebar : public ScrollLayer {
public:
    explicit Sidebar(const SidebarOptions& options);

    /// Both put the row on top and show the top. They answer the row, whose attributes the caller may then set.
    Layer& addItem(const std::string& image, const SidebarRow& row);
    Layer& addSubLayer(Ptr<Layer> subLayer, const SidebarRow& row);
    void clear();
    /// Shows the bottom at once, and scrolls to the top after `delay`.
    void scanThroughAnimate(Seconds delay, Seconds duration);

    int totalItems() const { return static_cast<int>(container.children().size()); }
    Layer* lastItemSelected() const { return lastItemSelected_.get(); }

private:
    void makeTappable(Layer& row, const std::function<void(Layer&, Point)>& onClick);
    void select(Layer& row);
    void bringIntoView(const Layer& row);

    SidebarOptions style_;
    float totalItemHeight_ = 0;
    Weak<Layer> lastItemSelected_;
};

inline Ptr<Sidebar> createSidebar(const SidebarOptions& options) { return make<Sidebar>(options); }

}  // namespace zorvanta
