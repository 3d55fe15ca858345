#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Image.hpp"

namespace zorvanta {

/// A picture that can be drawn. One from a file is decoded when it is first drawn, and then lives on the graphics
/// card alone unless someone asks for its pixels. A texture may outlive the renderer.
class Texture {
public:
    /// Null, and reported as missing, when the file is absent or plainly damaged.
    static std::shared_ptr<Texture> fromFile(const std::string& path);
    /// `path` only says what the pixels show.
    explicit Texture(Image pixels, std::string path = {});

    const std::string& path() const { return path_; }
    Size size() const { return size_; }
    /// Differs between any two textures, and changes with each edit.
    std::uint64_t revision() const { return revision_; }

    const Image& pixels();
    /// The pixels, for a change inside `area`. Only what was edited is uploaded again.
    Image& edit(PixelRect area);

private:
    friend class Renderer;

    std::string path_;
    Size size_;
    std::uint64_t revision_ = 0;
    std::optional<Image> pixels_;
};

}  // namespace zorvanta
