/*
 * Keeps a picture in up to three forms: encoded PNG, decoded pixels and a copy on the graphics
 * card. Drawing calls `on`, which creates the card's copy when there is none and uploads whatever
 * `stale_` covers. `edit` decodes the pixels if need be and widens `stale_`, so the next draw
 * sends the change. A PNG that nobody has asked the pixels of goes to the card in strips and is
 * never whole in memory.
 */
#include "platform/Texture.hpp"

#include <atomic>

#include "platform/Files.hpp"
#include "platform/Png.hpp"
#include "platform/Sdl.hpp"

namespace zorvanta {
namespace {

/// Counted across games, since a texture may outlive the one that made it.
std::uint64_t nextRevision() {
    static std::atomic<std::uint64_t> last;
    return ++last;
}

SDL_Rect toSdl(PixelRect area) { return {area.x, area.y, area.width, area.height}; }

/// Premultiplies the block on its way.
void upload(SDL_Texture* target, Image& block, int left, int top) {
    // The block is changed in place, so callers pass a strip they no longer need, not the
    // texture's own pixels.
    std::ranges::transform(block.pixels(), block.row(0), [](Rgba pixel) {
        if (pixel.a == 255) return pixel;
        return pixel.a == 0 ? Rgba{} : premultiplied(pixel);
    });
    const SDL_Rect place{left, top, block.width(), block.height()};
    SDL_UpdateTexture(target, &place, block.row(0), pitchOf(block));
}

/// Goes strip by strip, because fresh memory for a whole picture is slow to get.
void upload(SDL_Texture* target, const Image& source, PixelRect area) {
    for (int top = area.y, end = area.y + area.height; top < end; top += png::stripHeight) {
        Image strip(area.width, std::min(png::stripHeight, end - top));
        for (int y = 0; y < strip.height(); ++y) std::copy_n(source.row(top + y) + area.x, area.width, strip.row(y));
        upload(target, strip, area.x, top);
    }
}

bool uploadPng(SDL_Texture* target, std::string_view data) {
    return png::decodeInStrips(data, [=](Image& strip, int top) { upload(target, strip, 0, top); });
}

}  // namespace

std::shared_ptr<Texture> Texture::fromFile(const std::string& path) {
    std::string data = files().read(path).value_or("");
    if (const auto size = png::measure(data)) {
        auto texture = std::make_shared<Texture>(Image(), path);
        texture->size_ = *size;
        // Without a reset, `pixels` would return the empty image instead of decoding the file.
        texture->pixels_.reset();
        texture->encoded_ = std::move(data);
        return texture;
    }
    if (auto image = Image::decode(data)) return std::make_shared<Texture>(std::move(*image), path);
    files().reportMissing(path);
    return nullptr;
}

Texture::Texture(Image pixels, std::string path)
    : path_(std::move(path)), size_(pixels.size()), revision_(nextRevision()), pixels_(std::move(pixels)) {}

Texture::~Texture() { unload(); }

void Texture::unload() {
    // SDL destroys a renderer's textures along with it, so `uploaded_` may only be destroyed while
    // the renderer lives.
    if (!card_.expired()) SDL_DestroyTexture(uploaded_);
    card_.reset();
}

const Image& Texture::pixels() {
    if (!pixels_) pixels_ = decode();
    return *pixels_;
}

Image& Texture::edit(PixelRect area) {
    pixels();
    // A new revision is given even if the area lies wholly outside the picture and nothing becomes
    // stale.
    revision_ = nextRevision();
    const SDL_Rect whole = toSdl(bounds());
    SDL_Rect changed = toSdl(area);
    if (SDL_Rect inside; SDL_IntersectRect(&changed, &whole, &inside) == SDL_TRUE) {
        const SDL_Rect before = toSdl(stale_);
        // One rectangle covers all pending edits: changes at x 0 to 10 and 90 to 100 make 0 to 100
        // stale.
        SDL_UnionRect(&before, &inside, &changed);
        stale_ = {changed.x, changed.y, changed.w, changed.h};
    }
    return *pixels_;
}

PixelRect Texture::bounds() const { return {0, 0, static_cast<int>(size_.width), static_cast<int>(size_.height)}; }

Image Texture::decode() const {
    if (auto image = png::decode(encoded_)) return std::move(*image);
    if (Files::isRunning()) files().reportMissing(path_);
    // Damage may show only here, after the size was announced, so a blank image of that size takes
    // the picture's place.
    return {bounds().width, bounds().height};
}

SDL_Texture* Texture::on(const std::shared_ptr<SDL_Renderer>& card) {
    if (card_.expired()) {
        stale_ = bounds();
        uploaded_ = SDL_CreateTexture(card.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, stale_.width,
                                      stale_.height);
        // `card_` is still unset here, so the next draw tries again.
        if (uploaded_ == nullptr) return nullptr;
        card_ = card;
        SDL_SetTextureBlendMode(uploaded_, premultipliedBlend());
        SDL_SetTextureScaleMode(uploaded_, SDL_ScaleModeLinear);
    }
    if (stale_.width > 0) {
        // Without pixels there were no edits, so the whole picture is stale and the PNG can be
        // sent as it is. If it fails halfway, the blank image from `pixels` covers the strips
        // already sent.
        if (pixels_ || !uploadPng(uploaded_, encoded_)) upload(uploaded_, pixels(), stale_);
        stale_ = {};
    }
    return uploaded_;
}

}  // namespace zorvanta
