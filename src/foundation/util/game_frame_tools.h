#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/calendar.h"
#include "foundation/prelude.h"

namespace engine {
class Material;
}

/// Edits of vectors, colours and materials, and watches for profiling.
namespace game::GameFrameTools {

NAMED_ENUM(RenderingMode, Opaque, Cutout, Fade, Transparent);

/// Sets the entry, or appends the value if the list is too short to have it.
template <class T>
void SetOrAdd(std::vector<T>& list, int index, std::type_identity_t<T> value) {
    if (index < Count(list)) {
        list.at(index) = std::move(value);
    } else {
        list.push_back(std::move(value));
    }
}

inline Vec3 GetAddOffset(Vec3 vector, Vec3 offset) { return vector + offset; }
inline Vec3 GetAddOffset(Vec3 vector, float x, float y, float z) { return vector + Vec3(x, y, z); }
/// Replaces the components that are given.
inline Vec3 GetSet(Vec3 vector, std::optional<float> x, std::optional<float> y = {}, std::optional<float> z = {}) {
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}
/// Replaces the channels that are not negative.
Color GetChangeColor(Color color, float r, float g = -1, float b = -1, float a = -1);
/// Wraps into [0, 360]; only a negative whole turn gives 360.
float LimitRotation(float angle);
Vec3 LimitRotation(Vec3 angles);
/// 1 or -1.
int RandomZF();

/// The device's time at UTC+8.
DateTime UTC8Now();
void SetMaterialRenderingMode(const Shared<Material>& material, RenderingMode renderingMode);
/// Scrambles the bytes, and unscrambles them when called again. It keeps nothing secret.
void Encypt(std::span<std::uint8_t> targetData);

// One stopwatch and one memory watch serve every caller, so they do not nest.

void StartWatchTime();
/// In milliseconds.
float StopWatchTime();
/// In bytes.
std::int64_t GetTotalMemory();
std::int64_t StartWatchMemory();
/// The growth in KiB.
std::int64_t StopWatchMemory();

}  // namespace game::GameFrameTools
