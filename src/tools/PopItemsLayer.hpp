#pragma once

#include <functional>
#include <optional>

#include "layers/ButtonLayer.hpp"
#include "tools/DressData.hpp"

namespace zorvanta {

/// The items of a grid, and the children of the model whose pictures they replace.
struct GridItemsData {
    ItemIcons icons;
    Weak<Node> model;
    Garment target;
    std::optional<Garment> secondTarget;
    /// For scratch layers alone, and only items 1 to 3 have a picture for it.
    std::optional<Garment> thirdTarget;
    /// The targets are scratch layers rather than sprite layers.
    bool isScratch = false;
    /// Without this, a scratch item changes only the first target, and draws nothing.
    bool replacesAll = false;
    /// The new scratch pictures show whole, rather than wait to be painted in.
    bool drawsAtOnce = false;
};

struct GridSpacing {
    Point gap;     ///< added to each cell
    Point offset;  ///< of the whole grid
    int itemsPerRow = 4;
};

/// A grid of items on a card. While it is visible it takes every touch; its owner shows and hides it.
class PopItemsLayer : public Layer {
public:
    /// The list is the card's size plus `extraListSize`. It lies over the close button unless that makes it smaller.
    PopItemsLayer(Size extraListSize, Point offset);

    Callback closeHandler;
    /// For an owner that offers to clear the choice; the grid itself has no such button.
    Callback itemsClearHandler;
    /// The first slot of the grid stays empty, so an item's slot is its number plus 1.
    std::function<void(int targetTag, int slot)> itemsClickHandler;

    /// Fills the grid, with item 1 chosen. Taps go to the `itemsClickHandler` of `reporter`.
    void reloadData(const GridItemsData& data, PopItemsLayer& reporter, const GridSpacing& spacing = {});
    /// The close button hides this tool too.
    void hideOnClose(Node& tool) { tools_.emplace_back(tool); }

private:
    void close();
    void choose(ButtonLayer& button);

    SpriteLayer& card_;
    ScrollLayer& grid_;
    Weak<ButtonLayer> chosen_;
    std::vector<Weak<Node>> tools_;
};

}  // namespace zorvanta
