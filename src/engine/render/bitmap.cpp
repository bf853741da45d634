/*
 * Converts between SDL surfaces and bitmaps, to draw SVG text and to write PNG files. Surfaces are
 * held by an owner that frees them, also when an error is thrown half way.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/core/error.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership, and turns SDL's null result into an exception, so that calls can be nested
// without checks between them.
Surface Own(SDL_Surface* surface) {
    if (!surface) throw Error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

}  // namespace

Bitmap::Bitmap(int width, int height, int channels)
    : width(width), height(height), channels(channels), bytes(static_cast<size_t>(width) * height * channels) {}

Bitmap RasteriseSvg(std::string_view svg, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) throw Error(SDL_GetError());
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    // The inner owner lives until the conversion is done, then frees the first surface.
    const Surface surface = Own(SDL_ConvertSurfaceFormat(Own(drawn).get(), SDL_PIXELFORMAT_RGBA32, 0));

    Bitmap bitmap(width, height);
    for (int y = 0; y < std::min(height, surface->h); ++y) {
        // Goes row by row because a surface's pitch may exceed its width in bytes. Pixels that the
        // surface does not cover stay zero, which is transparent.
        std::copy_n(static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                    std::min(width, surface->w) * Bitmap::kRgba, &bitmap.bytes.at(bitmap.Offset(0, y)));
    }
    return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
    // The surface borrows the bitmap's bytes, so the bitmap must outlive it and have four
    // channels.
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.bytes.data()), bitmap.width, bitmap.height,
                                               32, bitmap.width * Bitmap::kRgba, SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) throw Error("cannot write " + path);
}

}  // namespace engine
