/*
 * Small helpers for colours, angles, random signs, time, materials and bytes, and watches for
 * measuring time and memory. Most work on their arguments alone, but the watches keep their start
 * in variables shared by all callers, so a new start replaces the one before.
 */
#include "foundation/util/game_frame_tools.h"

#include "engine/core/stopwatch.h"
#include "engine/platform/device.h"
#include "engine/render/material.h"

namespace game::GameFrameTools {

namespace {

constexpr std::int64_t kEightHours = 8 * 60 * 60;
constexpr std::uint8_t kScrambleByte = 0x5C;

// A material's blend factors
constexpr int kZero = 0;
constexpr int kOne = 1;
constexpr int kSourceAlpha = 5;
constexpr int kOneMinusSourceAlpha = 10;

struct BlendState {
    int source;
    int destination;
    bool writesDepth;
    int queue;
};

/// By `RenderingMode`.
constexpr std::array<BlendState, 4> kBlendStates{{
    {kOne, kZero, true, -1},
    {kOne, kZero, true, 2450},
    {kSourceAlpha, kOneMinusSourceAlpha, false, Material::kTransparentQueue},
    {kOne, kOneMinusSourceAlpha, false, Material::kTransparentQueue},
}};

Stopwatch m_watch;
std::int64_t m_startWatchMemory = 0;

RESETS_STATIC_STATE("GameFrameTools", [] { m_startWatchMemory = 0; });

}  // namespace

Color GetChangeColor(Color color, float r, float g, float b, float a) {
    // Zero counts as given: (-1, 0, -1, 0.5) keeps red and blue, sets green to 0 and alpha to 0.5.
    const auto pick = [](float given, float old) { return given >= 0 ? given : old; };
    return {pick(r, color.r), pick(g, color.g), pick(b, color.b), pick(a, color.a)};
}

// `fmod` keeps the sign of its argument, so negative angles are turned round first: -90 gives 270,
// -370 gives 350, and 450 gives 90.
float LimitRotation(float angle) { return angle < 0 ? 360 - std::fmod(-angle, 360.f) : std::fmod(angle, 360.f); }

Vec3 LimitRotation(Vec3 angles) { return {LimitRotation(angles.x), LimitRotation(angles.y), LimitRotation(angles.z)}; }

// A draw of exactly 0 counts as -1.
int RandomZF() { return Random::Range(-1.f, 1.f) > 0 ? 1 : -1; }

// Shifts the Unix time and reads it as UTC, so the device's own time zone plays no part.
DateTime UTC8Now() { return DateTime::Utc(Calendar::UnixSeconds() + kEightHours); }

void SetMaterialRenderingMode(const Shared<Material>& material, RenderingMode renderingMode) {
    if (!material) return;
    // The mode's number is the index, so the table's rows must keep the order of `RenderingMode`.
    const BlendState& state = kBlendStates.at(static_cast<int>(renderingMode));
    material->SetFloat("_SrcBlend", state.source);
    material->SetFloat("_DstBlend", state.destination);
    material->SetFloat("_ZWrite", state.writesDepth);
    // All three keywords are set each time, so that the one of a former mode goes off. `Opaque`
    // leaves all of them off.
    material->SetKeyword("_ALPHATEST_ON", renderingMode == RenderingMode::Cutout);
    material->SetKeyword("_ALPHABLEND_ON", renderingMode == RenderingMode::Fade);
    material->SetKeyword("_ALPHAPREMULTIPLY_ON", renderingMode == RenderingMode::Transparent);
    material->SetRenderQueue(state.queue);
}

void Encypt(std::span<std::uint8_t> targetData) {
    // XOR with the same byte undoes itself: 0x41 becomes 0x1D, and 0x1D becomes 0x41 again.
    for (std::uint8_t& byte : targetData) byte ^= kScrambleByte;
}

void StartWatchTime() { m_watch.Restart(); }

float StopWatchTime() { return static_cast<float>(m_watch.Stop()); }

std::int64_t GetTotalMemory() { return Device::AllocatedBytes(); }

std::int64_t StartWatchMemory() { return m_startWatchMemory = GetTotalMemory(); }

// Negative if memory was freed since the start. Part of a KiB is cut off, so 1536 bytes give 1.
std::int64_t StopWatchMemory() { return (GetTotalMemory() - m_startWatchMemory) / 1024; }

}  // namespace game::GameFrameTools
