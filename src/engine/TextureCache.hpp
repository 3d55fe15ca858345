#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Texture.hpp"

namespace zorvanta {

/// A rectangle of a texture, measured from the texture's bottom left. Without a texture it shows nothing.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect source;
    std::string name;

    static SpriteFrame whole(const std::shared_ptr<Texture>& texture);
};

/// Shares textures by path, and the frames of sprite sheets by name. What cannot be found is reported as missing.
class TextureCache {
public:
    std::shared_ptr<Texture> addImage(const std::string& path);
    /// Keeps made pixels under a key, in place of what was there.
    std::shared_ptr<Texture> addImage(Image pixels, const std::string& key);
    void removeUnusedTextures();

    void addSpriteFrames(const std::string& plist, const std::string& image);
    SpriteFrame spriteFrame(const std::string& name) const;

private:
    /// Makes room for a new picture, as when one popup follows another.
    void unloadUnusedTextures();

    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, SpriteFrame> frames_;
};

}  // namespace zorvanta
