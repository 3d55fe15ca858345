/*
 * Shows a scrolling grid of item buttons on a card and puts the tapped item's picture on the
 * model. reloadData builds the buttons and gives each its own copy of the data; a tap marks the
 * button, replaces the pictures of the targets, and then tells the listener.
 */
#include "tools/PopItemsLayer.hpp"

#include "core/Environment.hpp"
#include "layers/ScratchLayer.hpp"
#include "layers/Sounds.hpp"
#include "platform/Audio.hpp"
#include "platform/Format.hpp"

namespace zorvanta {
namespace {

constexpr float cell = 127;
constexpr float restingScale = 0.8F;

Ptr<ScrollLayer> gridList(Size card, Size extra) {
    return make<ScrollLayer>(ScrollOptions{.size = {card.width + extra.width, card.height + extra.height},
                                           .direction = ScrollDirection::vertical,
                                           .paginated = false});
}

// Slots count from 1, hence the subtraction: with 4 in a row, slot 4 is still in row 1 and slot 5
// opens row 2. A row length of 0 would divide by zero, so reloadData rejects it first.
int rowOf(int slot, const GridSpacing& spacing) { return (slot - 1) / spacing.itemsPerRow + 1; }
float depthOf(int slot, const GridSpacing& spacing) {
    return static_cast<float>(rowOf(slot, spacing)) * (cell + spacing.gap.y);
}

// The depth is taken from the height because y grows upwards. With 4 in a row, no gap or offset
// and a height of 354, slot 6 is in column 1 and row 2, and its centre is {190.5, 100}.
Point centerOf(int slot, const GridSpacing& spacing, float gridHeight) {
    const auto column = static_cast<float>((slot - 1) % spacing.itemsPerRow);
    return spacing.offset +
           Point{spacing.gap.x * (column + 1) + cell * (column + 0.5F), gridHeight - depthOf(slot, spacing)};
}

void replaceSprites(const GridItemsData& data, int item) {
    const auto replace = [&](const Garment& target) {
        data.model->child<SpriteLayer>(target.tag).setSprite(formatted(target.format, item));
    };
    // Only the first target is made visible; the second changes its picture and stays shown or
    // hidden as it was.
    data.model->child(data.target.tag).setVisible(true);
    replace(data.target);
    if (data.secondTarget) replace(*data.secondTarget);
}

void replaceScratchPictures(const GridItemsData& data, int item) {
    const auto replace = [&](const Garment& target) {
        auto& layer = data.model->child<ScratchLayer>(target.tag);
        layer.setVisible(true);
        layer.scratchSprite = make<Sprite>(formatted(target.format, item));
        layer.setupScratch(false);
        // Both flags are needed to draw at once. Otherwise the layer keeps its own scratchOut and
        // is not reset here.
        if (!data.replacesAll || !data.drawsAtOnce) return;
        layer.scratchOut = true;
        layer.reset();
    };
    replace(data.target);
    if (!data.replacesAll) return;
    if (data.secondTarget) replace(*data.secondTarget);
    if (data.thirdTarget && item <= 3) replace(*data.thirdTarget);
}

}  // namespace

// The grid takes its size from the card, so card_ must stay declared before grid_, as members are
// initialised in that order.
PopItemsLayer::PopItemsLayer(Size extraListSize, Point offset)
    : card_(addResponder(make<SpriteLayer>("dress/bg1.png"), {.touch = 100})),
      grid_(addResponder(gridList(card_.contentSize(), extraListSize), {.z = 10, .tag = 9999, .touch = 120})) {
    card_.setPosition(env().canvasSize.center() + offset);
    grid_.setPosition(card_.position());

    auto& button = card_.addResponder(make<ButtonLayer>("menu/13.png"), {.z = 10, .tag = 11, .touch = 20});
    button.setPosition({card_.contentSize().width - 60, card_.contentSize().height - 70});
    button.minClickInterval = 0.25;
    button.tapHandler = [this] { close(); };
}

void PopItemsLayer::close() {
    audio().playEffect(sounds::close);
    // The handler runs before the tools are hidden, so the layer has to outlive this call. Hiding
    // the layer itself is left to the handler.
    notify(closeHandler);
    for (const auto& tool : tools_) {
        if (tool) tool->setVisible(false);
    }
}

void PopItemsLayer::reloadData(const GridItemsData& data, PopItemsLayer& reporter, const GridSpacing& spacing) {
    if (spacing.itemsPerRow < 1) throw std::invalid_argument("a grid needs at least one item in a row");
    grid_.removeAllItems();
    // The last item has slot count + 1, and the extra 100 is the room from its row's centre down
    // to the bottom. Seven items, 4 in a row without a gap, fill two rows: 100 + 2 * 127 = 354.
    const float height = 100 + depthOf(data.icons.count() + 1, spacing);
    grid_.container.setContentSize({env().canvasSize.width, height});

    for (int item = 1; item <= data.icons.count(); ++item) {
        const int slot = item + 1;
        auto& button = grid_.container.addResponder(make<ButtonLayer>(formatted(data.icons.format, item)),
                                                    {.tag = slot, .touch = 10});
        button.setPosition(centerOf(slot, spacing, height));
        button.setScale(restingScale);
        button.clickHandler = [this, &button, data, item, slot, listener = Weak(reporter)] {
            choose(button);
            audio().playEffect(sounds::menuClick);
            (data.isScratch ? replaceScratchPictures : replaceSprites)(data, item);
            notify(listener->itemsClickHandler, data.target.tag, slot);
        };
        // This only marks the button: the model keeps its pictures and the listener hears nothing
        // until a tap.
        if (item == 1) choose(button);
    }
    grid_.scrollView.setContentOffset(grid_.topOffset());
}

void PopItemsLayer::choose(ButtonLayer& button) {
    // The former choice shrinks before the new one grows, so choosing the same button twice leaves
    // it at full size.
    if (chosen_) chosen_->setScale(restingScale);
    chosen_ = button;
    button.setScale(1);
}

}  // namespace zorvanta
