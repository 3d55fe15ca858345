#include "platform/Png.hpp"

#include <png.h>

namespace zorvanta::png {
namespace {

using namespace std::string_view_literals;

constexpr auto signature = "\x89PNG\r\n\x1a\n"sv;
constexpr auto headerChunk = "\0\0\0\rIHDR"sv;
constexpr auto endChunk = "\0\0\0\0IEND\xae\x42\x60\x82"sv;

long long bigEndian(std::string_view bytes) {
    long long number = 0;
    for (const unsigned char byte : bytes) number = number * 256 + byte;
    return number;
}

}  // namespace

bool hasSignature(std::string_view data) { return data.starts_with(signature); }

std::optional<Size> measure(std::string_view data) {
    if (!hasSignature(data) || !data.substr(signature.size()).starts_with(headerChunk)) return std::nullopt;
    const std::string_view fields = data.substr(signature.size() + headerChunk.size());
    if (fields.rfind(endChunk) == std::string_view::npos) return std::nullopt;
    const auto width = bigEndian(fields.substr(0, 4));
    const auto height = bigEndian(fields.substr(4, 4));
    if (!Image::isSaneSize(width, height)) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Image> decode(std::string_view data) {
    png_image file{.version = PNG_IMAGE_VERSION};
    if (!measure(data) || png_image_begin_read_from_memory(&file, data.data(), data.size()) == 0) return std::nullopt;
    file.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(file.width), static_cast<int>(file.height));
    if (png_image_finish_read(&file, nullptr, image.row(0), 0, nullptr) == 0) return std::nullopt;
    return image;
}

std::string encode(const Image& image) {
    if (image.pixels().empty()) return {};
    png_image file{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(image.width()),
                   .height = static_cast<png_uint_32>(image.height()),
                   .format = PNG_FORMAT_RGBA,
                   .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(file);
    std::string data(size, '\0');
    if (png_image_write_to_memory(&file, data.data(), &size, 0, image.row(0), 0, nullptr) == 0) return {};
    data.resize(size);
    return data;
}

}  // namespace zorvanta::png
