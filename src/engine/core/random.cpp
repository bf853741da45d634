/*
 * Draws numbers from a 64-bit state that each step advances and mixes. The free functions share
 * one generator and a queue of scripted fractions; a draw takes from the queue first and leaves
 * the generator untouched while it does.
 */
#include "engine/core/random.h"

#include <deque>
#include <optional>

#include "engine/core/static_state.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

float RandomGenerator::Value() {
    // Serves as mask and divisor, so all 24 bits set gives exactly 1. A float holds 24 bits
    // without rounding.
    constexpr std::uint64_t kTop = (1 << 24) - 1;
    return static_cast<float>(Next() & kTop) / kTop;
}

int RandomGenerator::Range(int low, int high) {
    if (high <= low) return low;
    // The 64-bit span cannot overflow. From -2 to 3 the span is 5, the remainder 0 to 4 and the
    // result -2 to 2.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % (std::int64_t{high} - low)));
}

float RandomGenerator::Range(float low, float high) { return Lerp(low, high, Value()); }

namespace Random {
namespace {

RandomGenerator generator;
std::deque<float> scripted;

RESETS_STATIC_STATE("Random", [] { scripted.clear(); });

std::optional<float> TakeScripted() {
    if (scripted.empty()) return std::nullopt;
    const float fraction = scripted.front();
    scripted.pop_front();
    return fraction;
}

}  // namespace

void Seed(std::uint64_t seed) {
    generator = RandomGenerator(seed);
    scripted.clear();
}

void Script(std::initializer_list<float> fractions) { scripted = fractions; }

float Value() {
    const auto fraction = TakeScripted();
    return fraction ? *fraction : generator.Value();
}

int Range(int low, int high) {
    const auto fraction = TakeScripted();
    if (!fraction || high <= low) return generator.Range(low, high);
    // From 0 to 4, a fraction of 0.5 gives 2; 1 would give 4, which the minimum brings back to 3.
    return std::min(high - 1, FloorToInt(low + *fraction * (static_cast<double>(high) - low)));
}

float Range(float low, float high) { return Lerp(low, high, Value()); }

Vec2 InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // Area grows with the square of the radius, so the root spreads points evenly instead of
    // crowding the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 InsideUnitSphere() {
    const float angle = Range(0.f, 2 * kPi);
    const float y = Range(-1.f, 1.f);
    const float ring = std::sqrt(std::max(0.f, 1 - y * y));
    return Vec3(ring * std::cos(angle), y, ring * std::sin(angle)) * std::cbrt(Value());
}

}  // namespace Random
}  // namespace engine
