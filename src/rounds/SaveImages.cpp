/*
 * Draws nodes off screen and saves them as PNG files, leaving out chosen children for the moment
 * of drawing.
 */
#include "rounds/SaveImages.hpp"

#include "core/Environment.hpp"
#include "engine/Stage.hpp"
#include "platform/Files.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

// The tags must name children that are visible beforehand, since each is shown again afterwards
// whatever its state was.
Image drawWithout(Node& layer, const std::vector<int>& hideTags, Size size) {
    for (const int tag : hideTags) layer.child(tag).setVisible(false);
    Image picture = renderToImage(layer, size);
    for (const int tag : hideTags) layer.child(tag).setVisible(true);
    return picture;
}

}  // namespace

std::string nameForScreen(const std::string& format) { return formatted(format, iOSValue<int>(4, 5, 6)); }

void writeImages(const std::vector<SaveImageEntry>& entries, Node& model, const SaveImageOptions& options) {
    const Size size{env().canvasSize.width + options.offset.width, env().canvasSize.height + options.offset.height};
    for (const SaveImageEntry& entry : entries) {
        // The first entry is known by its address, and its own layer isn't read, so it may stay
        // empty. Each later entry needs a live one.
        const Image picture = drawWithout(&entry == &entries.front() ? model : *entry.layer, entry.hideTags, size);
        const std::string path = files().writablePath() + entry.name;
        if (options.logsPath) cclog("save image to file:%s", path);
        cclog("save %s %s", entry.name, picture.savePng(path) ? "Succeed!" : "Fail!");
    }
}

}  // namespace zorvanta
