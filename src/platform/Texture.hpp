#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Image.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace zorvanta {

/// A picture that can be drawn. One from a file is decoded when it is first drawn, and then lives on the graphics
/// card alone unless someone asks for its pixels. A texture may outlive the renderer.
class Texture {
public:
    /// Null, and reported as missing, when the file is absent or plainly damaged.
    static std::shared_ptr<Texture> fromFile(const std::string& path);
    /// `path` only says what the pixels show.
    explicit Texture(Image pixels, std::string path = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    const std::string& path() const { return path_; }
    Size size() const { return size_; }
    /// Differs between any two textures, and changes with each edit.
    std::uint64_t revision() const { return revision_; }

    const Image& pixels();
    /// The pixels, for a change inside `area`. Only what was edited is uploaded again.
    Image& edit(PixelRect area);
    /// Frees its room on the graphics card, until it is next drawn.
    void unload();

private:
    friend class Renderer;

    PixelRect bounds() const;
    Image decode() const;
    /// The copy on the graphics card, brought up to date. Null if the card cannot hold it.
    SDL_Texture* on(const std::shared_ptr<SDL_Renderer>& card);

    std::string path_;
    Size size_;
    std::uint64_t revision_ = 0;
    std::optional<Image> pixels_;
    std::string encoded_;               ///< the PNG that the pixels are decoded from
    std::weak_ptr<SDL_Renderer> card_;  ///< takes `uploaded_` with it when it goes
    SDL_Texture* uploaded_ = nullptr;
    PixelRect stale_;  ///< what the card has not seen yet
};

}  // namespace zorvanta
