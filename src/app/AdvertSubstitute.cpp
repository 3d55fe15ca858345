/*
 * Draws a coloured bar in place of a banner, adding it to the scene's only child on first use and
 * merely showing or hiding it afterwards. In a scene with no child or several, both calls do
 * nothing.
 */
#include "app/AdvertSubstitute.hpp"

#include "core/Environment.hpp"
#include "engine/Sprite.hpp"
#include "engine/Stage.hpp"

namespace zorvanta {
namespace {

constexpr bool isTopBanner = true;
constexpr int barTag = 99999;
constexpr int barZ = 100000;

Node* onlyChildOfScene() {
    const Node* scene = director().runningScene();
    return scene != nullptr && scene->children().size() == 1 ? scene->children().front().get() : nullptr;
}

}  // namespace

void AdvertSubstitute::showBannerAd() {
    Node* layer = onlyChildOfScene();
    if (layer == nullptr) return;
    // A layer keeps its bar under barTag, so repeated calls never stack a second one.
    if (Node* bar = layer->findChild(barTag)) return bar->setVisible(true);
    const Size size{env().canvasSize.width, iOSValue2(100, 90)};
    // y counts from the bottom: a bar 100 high on a canvas 1136 high is placed at 1036.
    layer->addChild(make<ColorLayer>(Rgba{255, 0, 0, 255}, size), barZ, barTag)
        .setPosition({0, isTopBanner ? env().canvasSize.height - size.height : 0});
}

void AdvertSubstitute::hideBannerAd() {
    const Node* layer = onlyChildOfScene();
    if (Node* bar = layer != nullptr ? layer->findChild(barTag) : nullptr) bar->setVisible(false);
}

}  // namespace zorvanta
