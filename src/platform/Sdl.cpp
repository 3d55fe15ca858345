/*
 * Converts between images and SDL surfaces, borrowing pixels one way and copying them the other.
 */
#include "platform/Sdl.hpp"

namespace zorvanta {

Surface surfaceOf(const Image& image) {
    // The surface neither copies nor owns the pixels, so the image must outlive it.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.row(0)), image.width(), image.height(),
                                                      32, pitchOf(image), SDL_PIXELFORMAT_RGBA32));
}

Image imageOf(SDL_Surface& surface) {
    const Surface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return {};
    Image image(surface.w, surface.h);
    // SDL may pad its rows, so the two pitches can differ.
    SDL_ConvertPixels(surface.w, surface.h, SDL_PIXELFORMAT_RGBA32, converted->pixels, converted->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.row(0), pitchOf(image));
    return image;
}

}  // namespace zorvanta
