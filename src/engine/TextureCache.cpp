/*
 * Keeps textures in one map by path or key, and sheet frames in another by name. addImage() loads
 * a path only if the map lacks it; a use count of one means that only the map still holds the
 * texture. Frames hold their sheet's texture too, so a sheet counts as used while its frames are
 * listed.
 */
#include "engine/TextureCache.hpp"

#include "platform/Files.hpp"
#include "platform/PropertyList.hpp"

namespace zorvanta {

SpriteFrame SpriteFrame::whole(const std::shared_ptr<Texture>& texture) {
    if (!texture) return {};
    return {texture, Rect::at({}, texture->size()), texture->path()};
}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& path) {
    if (const auto known = textures_.find(path); known != textures_.end()) return known->second;
    unloadUnusedTextures();
    auto texture = Texture::fromFile(path);
    // A failed load isn't stored, so the next request tries again.
    if (texture) textures_[path] = texture;
    return texture;
}

std::shared_ptr<Texture> TextureCache::addImage(Image pixels, const std::string& key) {
    return textures_[key] = std::make_shared<Texture>(std::move(pixels), key);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// Unlike removeUnusedTextures(), leaves the entries in the map, so a later request for the path
// finds the same object.
void TextureCache::unloadUnusedTextures() {
    for (const auto& [path, texture] : textures_) {
        if (texture.use_count() == 1) texture->unload();
    }
}

void TextureCache::addSpriteFrames(const std::string& plist, const std::string& image) {
    const auto sheet = Property::load(plist);
    const auto texture = addImage(image);
    if (!sheet || !texture) return;
    for (const Property& frame : (*sheet)["frames"].items) {
        const Size size{frame["width"].number(), frame["height"].number()};
        // The sheet measures y from the top: in a texture 256 high, y 10 and height 40 give a
        // corner at 206.
        const Point corner{frame["x"].number(), texture->size().height - frame["y"].number() - size.height};
        frames_[frame.key] = {texture, Rect::at(corner, size), frame.key};
    }
}

SpriteFrame TextureCache::spriteFrame(const std::string& name) const {
    if (const auto known = frames_.find(name); known != frames_.end()) return known->second;
    files().reportMissing(name);
    return {};
}

}  // namespace zorvanta
