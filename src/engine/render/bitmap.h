#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, top row first: RGBA with straight alpha, or one channel of coverage.
struct Bitmap {
    static constexpr int kRgba = 4;
    static constexpr int kCoverage = 1;

    Bitmap() = default;
    Bitmap(int width, int height, int channels = kRgba);

    std::span<uint8_t> Pixel(int x, int y) { return std::span(bytes).subspan(Offset(x, y), channels); }
    std::span<const uint8_t> Pixel(int x, int y) const { return std::span(bytes).subspan(Offset(x, y), channels); }
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * channels; }

    int width = 0;
    int height = 0;
    int channels = kRgba;
    std::vector<uint8_t> bytes;
};

/// Draws SVG text at the given size. Throws if it is not a picture.
Bitmap RasteriseSvg(std::string_view svg, int width, int height);
/// Throws if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
