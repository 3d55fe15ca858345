#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.hpp"
#include "platform/Geometry.hpp"

namespace zorvanta {

/// Pixels of an image, with rows counted from the top.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels in memory: top row first, alpha not premultiplied.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {})
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

    static constexpr bool isSaneSize(long long width, long long height) {
        return std::min(width, height) >= 1 && std::max(width, height) <= 8192;
    }
    /// Nothing unless `data` is a whole picture of a sane size.
    static std::optional<Image> decode(std::string_view data);
    /// Reads and decodes a file; a failure is reported as a missing file.
    static std::optional<Image> load(const std::string& path);

    /// Write to a full path in the writable folder, all or nothing.
    bool savePng(const std::string& path) const;
    bool saveJpeg(const std::string& path) const;
    std::string encodePng() const;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    Rgba* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Rgba* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::vector<Rgba>& pixels() const { return pixels_; }

    /// The pixel under a point measured from the bottom left; transparent outside the image.
    Rgba at(Point point) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace zorvanta
