#pragma once

#include <functional>
#include <vector>

#include "tools/Dresser.hpp"
#include "tools/ItemLocks.hpp"

namespace zorvanta {

/// The wardrobe of a dress-up round: categories of clothes, the items of the chosen one, and the round's three
/// buttons. A tapped item flies onto the model. On a vertical bench the items take the place of the categories; on a
/// horizontal one they lie in a second row. Categories and items count from 1.
class DressBench : public Layer {
public:
    static constexpr int itemTagBase = 1000;
    static constexpr int tagNext = 1009;

    explicit DressBench(const DressBottomItemData& data);

    /// Asks the owner to reload the items. The button's tag is `itemTagBase` plus its category.
    std::function<void(ButtonLayer& categoryButton)> popHandler;
    /// Runs at the tap, before the garment has arrived. A locked item does not count.
    std::function<void(int category, int item)> itemSelectedCallBack;
    Callback savePictureHandler;
    Callback mapHandler;
    Callback nextSceneHandler;

    /// Each fills the item list of its form, unless it holds that category already. Garments fly in `layer`.
    void reloadVerticalItems(const DressCategoryData& data, int category, Node& layer, DressCallBack clickCallBack);
    void reloadItems(const DressCategoryData& data, int category, Node& layer, DressCallBack clickCallBack);

    bool isHorizontal() const { return isHorizontal_; }
    ScrollLayer& categoryList() const { return categoryList_; }
    /// Hidden at first.
    Node& nextButton() const { return child(tagNext); }
    /// Writes the lock store of the category that is loaded.
    void saveLocks() const { locks_.save(); }
    /// The particles that burst when a garment lands.
    void setEmitter(ParticleSystem& emitter) { dresser_.emitter = emitter; }

private:
    ScrollLayer& addColumn(const Node& background, int z, int tag);
    ScrollLayer& addRow(Size size, float y, Slot slot);
    void fillCategoryColumn(const DressBottomItemData& data);
    void fillCategoryRow(const DressBottomItemData& data);
    ButtonLayer& addCategory(const DressBottomItemData::Category& data, int category, int touchPriority);
    void addMenu(const DressBottomItemData::Menu& menu);
    void showItems(bool shown);
    void markCategory(int category);
    void scrollIntoView(const Node& categoryButton);
    void ignoreTouchesBriefly();

    bool load(Shelf shelf);
    ButtonLayer& addItem(int item, Slot slot);

    bool isHorizontal_;
    DressBottomItemData::PositionRelations spacing_;
    SpriteLayer& categoryBackground_;
    SpriteLayer& itemBackground_;
    ButtonLayer& closeButton_;
    ScrollLayer& itemList_;
    /// Made after the item list, so that it is asked first where the two overlap.
    ScrollLayer& categoryList_;
    std::vector<ButtonLayer*> categoryButtons_;

    Shelf shelf_;
    ItemLocks locks_;
    Dresser dresser_;
};

Ptr<DressBench> createDressBench(const DressBottomItemData& data);

}  // namespace zorvanta
