/*
 * Puts scratch layers on a model, and changes or resets the pictures they work with. A layer that
 * leaves the stage gives up its picture sprite and keeps only the path, from which it makes the
 * sprite again on its next entry.
 */
#include "tools/ModelScratchLayers.hpp"

#include "platform/Log.hpp"

namespace zorvanta {
namespace {

class ModelScratchLayer : public ScratchLayer {
protected:
    void onEnter() override {
        // This comes before the base class enters, so that the base finds its picture in place. A
        // sprite set while the layer was off stage wins over the backup.
        if (!scratchSprite && !scratchImageBackup_.empty()) scratchSprite = make<Sprite>(scratchImageBackup_);
        ScratchLayer::onEnter();
    }

    void onExit() override {
        cclog("cleanup the scratch layer (tag %d) on exit", tag());
        if (scratchSprite) scratchImageBackup_ = std::exchange(scratchSprite, nullptr)->picturePath();
        ScratchLayer::onExit();
    }

private:
    std::string scratchImageBackup_;
};

}  // namespace

void addScratchLayers(const std::vector<ScratchLayerSpec>& specs, Node& model, const Ptr<Sprite>& brush) {
    for (const ScratchLayerSpec& spec : specs) {
        auto layer = make<ModelScratchLayer>();
        layer->brushSprite = brush;
        layer->isTouchEnabled = true;
        setScratchImage(*layer, spec.scratchOut, spec.image, true);
        // A spec at {100, 50} whose layer measures 200 by 80 is placed at {200, 90}, since
        // positions are given for the centre.
        const LayoutItem place = spec.jsonData.value_or(
            LayoutItem{.position = spec.at + layer->contentSize().center(), .z = spec.z, .tag = spec.tag});
        model.addChild(layer, place.z, place.tag).setPosition(place.position);
    }
}

void setScratchImage(ScratchLayer& layer, bool scratchOut, const std::string& image, bool reset) {
    layer.scratchOut = scratchOut;
    layer.scratchSprite = make<Sprite>(image);
    layer.setupScratch(false);
    if (reset) layer.reset();
}

void resetMaskLayer(int tag, const Node& model) {
    auto& layer = model.child<ScratchLayer>(tag);
    layer.reset();
    layer.setVisible(true);
}

}  // namespace zorvanta
