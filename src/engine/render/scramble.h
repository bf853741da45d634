#pragma once

#include <cstdint>

namespace engine {

/// A well-mixed number from two others. Drawing takes its chance from here, and leaves the game's generator alone.
constexpr std::uint32_t Scramble(std::uint32_t seed, std::uint32_t salt) {
    std::uint32_t x = seed * 0x9E3779B9u + salt + 0x7F4A7C15u;
    x = (x ^ x >> 16) * 0x7FEB352Du;
    x = (x ^ x >> 15) * 0x846CA68Bu;
    return x ^ x >> 16;
}

/// The same in [0, 1).
constexpr float ScrambleFraction(std::uint32_t seed, std::uint32_t salt) {
    return static_cast<float>(Scramble(seed, salt) >> 8) / static_cast<float>(1 << 24);
}

}  // namespace engine
