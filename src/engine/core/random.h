#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/maths.h"

namespace engine {

/// A small seedable generator that gives the same numbers on every platform.
/// Anything that is only for show (particles, shakes) uses one of its own, so that it cannot change the game's draws.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Next();
    /// In [0, 1].
    float Value();
    /// The top is excluded; an empty range gives `low`.
    int Range(int low, int high);
    /// The top is included.
    float Range(float low, float high);

private:
    std::uint64_t state;
};

/// The game's generator, seeded by the engine.
namespace Random {

void Seed(std::uint64_t seed);
/// For tests: the next draws land at these fractions of their ranges, 0 the lowest result and 1 the highest.
void Script(std::initializer_list<float> fractions);

float Value();
int Range(int low, int high);
float Range(float low, float high);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

}  // namespace Random

}  // namespace engine
