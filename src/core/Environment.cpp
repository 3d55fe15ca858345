/*
 * Works out once which device class the game runs on, and derives the canvas from the visible area
 * and the design height. `iOSValue` and its kin choose by the flags set in the constructor.
 * `saveImageFile` sizes its picture by the canvas, so `setDesignResolutionSize` must have run
 * before it.
 */
#include "core/Environment.hpp"

#include <ctime>

#include "engine/Stage.hpp"
#include "native/Utils.hpp"
#include "platform/Audio.hpp"
#include "platform/Files.hpp"
#include "platform/Log.hpp"

namespace zorvanta {

// Members are initialised in the order of their declaration, so `isDesktopPlayer` and the
// orientation must stay declared above the three flags that read them. On the desktop the frame's
// size picks the device: a portrait frame 1536 wide counts as the tablet.
Environment::Environment(const Device& device)
    : frameSize(device.frameSize),
      visibleSize(device.visibleSize),
      visibleCenter(visibleOrigin + visibleSize.center()),
      isOrientationLandscape(frameSize.width > frameSize.height),
      isAndroid(device.platform == TargetPlatform::android),
      isDesktopPlayer(device.platform == TargetPlatform::desktop),
      isIPAD(isDesktopPlayer ? frameSize.width == (isOrientationLandscape ? 2048 : 1536)
                             : device.platform == TargetPlatform::ipad),
      isIPHONE(isDesktopPlayer ? frameSize.width == (isOrientationLandscape ? 960 : 640)
                               : device.platform == TargetPlatform::iphone),
      isIPHONE5(isDesktopPlayer ? frameSize == Size{1136, 640} || frameSize == Size{640, 1136}
                                : isIPHONE && std::max(frameSize.width, frameSize.height) == 1136),
      moreGamesData(utils().moreGamesURL() + "&format=json") {
    moreGamesData.refresh();
}

void Environment::setDesignResolutionSize(Size design) {
    designResolutionSize = design;
    // A visible area of 640 x 1136 with a design height of 960 gives a canvas of 640 x 960 that
    // starts at y = 88. A visible area lower than the design is used whole, from y = 0.
    canvasOrigin = {0, std::max(0.F, (visibleSize.height - design.height) / 2)};
    canvasSize = {visibleSize.width, std::min(visibleSize.height, design.height)};
    canvasCenter = canvasOrigin + canvasSize.center();
    canvasScaleFactor = std::max(canvasSize.width / frameSize.width, canvasSize.height / frameSize.height);
}

void Environment::soundMute(bool mute) {
    audio().setMusicVolume(mute ? 0 : defaultMusicVolume);
    audio().setEffectsVolume(mute ? 0 : defaultEffectsVolume);
    isSoundMute_ = mute;
}

Rect nodeWorldRect(const Node& node) {
    const Point origin = node.toWorldSpace({});
    const Point extent = node.toWorldSpace({node.contentSize().width, node.contentSize().height}) - origin;
    return {origin.x, origin.y, extent.x, extent.y};
}

std::optional<std::string> saveImageFile(Node& node, const std::string& fileName) {
    const float factor = env().canvasScaleFactor;
    const Size size{env().canvasSize.width / factor, env().canvasSize.height / factor};
    const Point scale{node.scaleX(), node.scaleY()};
    const Point position = node.position();
    // At a factor of 0.5 a canvas of 640 x 960 becomes a picture of 1280 x 1920, with the node
    // drawn at scale 2.
    node.setScale(1 / factor);
    node.setPosition(size.center());
    const Image picture = renderToImage(node, size);
    // The node is put back before the file is written, so a failed save leaves it as it was too.
    node.setScale(scale.x, scale.y);
    node.setPosition(position);

    std::string path = files().writablePath() + fileName;
    if (!picture.saveJpeg(path)) return std::nullopt;
    return path;
}

void loadResources(const Resources& resources) {
    const std::clock_t start = std::clock();
    int images = 0;
    // Counts just the images that loaded; the other two numbers in the log are the lengths of
    // their lists.
    for (const auto& path : resources.images) images += textures().addImage(path) ? 1 : 0;
    for (const auto& path : resources.sounds) audio().preloadEffect(path);
    for (const auto& path : resources.musics) audio().preloadMusic(path);
    cclog("loaded %d images, %d sounds and %d musics in %.2f seconds", images, resources.sounds.size(),
          resources.musics.size(), static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
}

}  // namespace zorvanta
