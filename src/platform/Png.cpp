/*
 * Decodes PNG data held in memory into rows of `Rgba`, and encodes images back. Both decoders
 * share one loop, which checks the data with `measure`, sets up a `Reader` and hands strips to a
 * callback; a whole picture is simply one strip of full height. Errors from libpng and data that
 * ends early travel as a `Damage` exception, which the loop turns into false. A callback may
 * therefore have received some strips before a decode fails.
 */
#include "platform/Png.hpp"

#include <png.h>

#include <climits>
#include <cstring>

namespace zorvanta::png {
namespace {

using namespace std::string_view_literals;

constexpr auto signature = "\x89PNG\r\n\x1a\n"sv;
// The `sv` suffix keeps the zero bytes, at which a plain C string would end.
constexpr auto headerChunk = "\0\0\0\rIHDR"sv;
constexpr auto endChunk = "\0\0\0\0IEND\xae\x42\x60\x82"sv;

// Four bytes can reach 4294967295, more than an int holds. The bytes 0, 0, 1, 2 give 258.
long long bigEndian(std::string_view bytes) {
    long long number = 0;
    for (const unsigned char byte : bytes) number = number * 256 + byte;
    return number;
}

/// Reads rows of any format as `Rgba`.
class Reader {
public:
    struct Damage {};

    explicit Reader(std::string_view data) : unread_(data) { png_set_read_fn(png_, &unread_, &feed); }
    // libpng keeps the address of `unread_`, so a reader must stay where it was built.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    // After these conversions each pixel has four 8-bit channels, which is what lets `readNext`
    // write straight into `Rgba` rows. The update must come last, as it fixes the row layout.
    void readHeader() {
        png_read_info(png_, info_);
        png_set_expand(png_);
        png_set_scale_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 255, PNG_FILLER_AFTER);
        passes_ = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
    }

    /// An interlaced picture can only be read whole.
    bool isInterlaced() const { return passes_ > 1; }

    void readNext(Image& rows) {
        // Each pass fills in only some pixels of an interlaced picture, so all passes must go over
        // the same rows.
        for (int pass = 0; pass < passes_; ++pass) {
            for (int y = 0; y < rows.height(); ++y)
                png_read_row(png_, reinterpret_cast<png_bytep>(rows.row(y)), nullptr);
        }
    }

private:
    static void feed(png_structp png, png_bytep target, std::size_t size) {
        auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
        if (size > unread.size()) throw Damage{};
        std::memcpy(target, unread.data(), size);
        unread.remove_prefix(size);
    }

    std::string_view unread_;
    png_structp png_ = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp, png_const_charp) { throw Damage{}; },
        [](png_structp, png_const_charp /*warning*/) {});
    // Declared after `png_`, because its initializer uses it.
    png_infop info_ = png_create_info_struct(png_);
    int passes_ = 1;
};

bool read(std::string_view data, int mostRows, const std::function<void(Image&, int)>& take) try {
    const auto size = measure(data);
    if (!size) return false;
    const auto height = static_cast<int>(size->height);
    Reader reader(data);
    reader.readHeader();
    Image strip;
    for (int top = 0, rows = 0; top < height; top += rows) {
        rows = reader.isInterlaced() ? height : std::min(mostRows, height - top);
        // The strip is reused while its height stays the same, so a callback may alter it: the
        // next read overwrites every row. With 70 rows and at most 32 at a time, the strips are
        // 32, 32 and 6 rows tall.
        if (strip.height() != rows) strip = Image(static_cast<int>(size->width), rows);
        reader.readNext(strip);
        take(strip, top);
    }
    return true;
} catch (const Reader::Damage&) {
    return false;
}

}  // namespace

bool hasSignature(std::string_view data) { return data.starts_with(signature); }

std::optional<Size> measure(std::string_view data) {
    if (!hasSignature(data) || !data.substr(signature.size()).starts_with(headerChunk)) return std::nullopt;
    const std::string_view fields = data.substr(signature.size() + headerChunk.size());
    // Bytes after the end chunk do no harm. Finding it also proves that the eight bytes of the
    // size are there.
    if (fields.rfind(endChunk) == std::string_view::npos) return std::nullopt;
    const auto width = bigEndian(fields.substr(0, 4));
    const auto height = bigEndian(fields.substr(4, 4));
    if (!Image::isSaneSize(width, height)) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Image> decode(std::string_view data) {
    std::optional<Image> image;
    // The callback runs once, after the last row is read, so a damaged picture leaves `image`
    // empty.
    read(data, INT_MAX, [&](Image& whole, int) { image = std::move(whole); });
    return image;
}

bool decodeInStrips(std::string_view data, const std::function<void(Image&, int)>& take) {
    return read(data, stripHeight, take);
}

std::string encode(const Image& image) {
    if (image.pixels().empty()) return {};
    png_image file{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(image.width()),
                   .height = static_cast<png_uint_32>(image.height()),
                   .format = PNG_FORMAT_RGBA,
                   .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound; the write replaces it with the true size, to which the string is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(file);
    std::string data(size, '\0');
    if (png_image_write_to_memory(&file, data.data(), &size, 0, image.row(0), 0, nullptr) == 0) return {};
    data.resize(size);
    return data;
}

}  // namespace zorvanta::png
