#pragma once

#include <SDL.h>

#include <string_view>

#include "platform/Image.hpp"
#include "platform/Owned.hpp"

namespace zorvanta {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// A stream over bytes that outlive it.
inline SDL_RWops* streamOf(std::string_view data) {
    return SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
}

/// The bytes from one row of an image to the next.
inline int pitchOf(const Image& image) { return image.width() * static_cast<int>(sizeof(Rgba)); }

inline SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// A surface that shares the image's pixels, for reading.
Surface surfaceOf(const Image& image);
/// A copy of the surface's pixels; empty if they cannot be converted.
Image imageOf(SDL_Surface& surface);

}  // namespace zorvanta
