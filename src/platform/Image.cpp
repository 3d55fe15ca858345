#include "platform/Image.hpp"

#include <SDL_image.h>

#include "platform/Files.hpp"
#include "platform/Png.hpp"
#include "platform/Sdl.hpp"

namespace zorvanta {
namespace {

constexpr int jpegQuality = 92;

/// The decoder would fill what is lacking with grey. The markers are: start of image, start of scan, end of image.
bool isTruncatedJpeg(std::string_view data) {
    return data.starts_with("\xff\xd8") && data.find("\xff\xd9", data.rfind("\xff\xda")) == std::string_view::npos;
}

std::string encodeJpeg(const Image& image) {
    if (image.pixels().empty()) return {};
    // Not even noise takes as much room as its pixels; the rest is for the tables.
    std::string data(image.pixels().size() * sizeof(Rgba) + 4096, '\0');
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(data.data(), static_cast<int>(data.size())));
    if (IMG_SaveJPG_RW(surfaceOf(image).get(), stream.get(), 0, jpegQuality) != 0) return {};
    data.resize(SDL_RWtell(stream.get()));
    return data;
}

bool save(const std::string& path, const std::string& data) { return !data.empty() && files().write(path, data); }

}  // namespace

std::optional<Image> Image::decode(std::string_view data) {
    if (png::hasSignature(data)) return png::decode(data);
    if (data.empty() || isTruncatedJpeg(data)) return std::nullopt;
    const Surface surface(IMG_Load_RW(streamOf(data), 1));
    if (!surface || !isSaneSize(surface->w, surface->h)) return std::nullopt;
    return imageOf(*surface);
}

std::optional<Image> Image::load(const std::string& path) {
    auto image = decode(files().read(path).value_or(""));
    if (!image) files().reportMissing(path);
    return image;
}

bool Image::savePng(const std::string& path) const { return save(path, encodePng()); }

bool Image::saveJpeg(const std::string& path) const { return save(path, encodeJpeg(*this)); }

std::string Image::encodePng() const { return png::encode(*this); }

Rgba Image::at(Point point) const {
    const bool isInside = point.x >= 0 && point.x < size().width && point.y >= 0 && point.y < size().height;
    return isInside ? row(height_ - 1 - static_cast<int>(point.y))[static_cast<int>(point.x)] : Rgba{};
}

}  // namespace zorvanta
