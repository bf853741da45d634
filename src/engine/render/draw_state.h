#pragma once

#include <array>
#include <cstdint>

#include "engine/core/maths.h"
#include "engine/core/shared.h"

namespace engine {

class Texture;

enum class Shading : uint8_t { Lit, Unlit, Coat, Ui, UiGray, UiOutline, UiGuideMask, UiStencil, Sky, GrayScreen };

/// Names one compiled shader program.
struct Program {
    Shading shading = Shading::Lit;
    bool textured = false;
    bool blended = false;
    bool dissolving = false;

    auto operator<=>(const Program&) const = default;
};

enum class StencilUse : uint8_t { Test, Raise, Lower };

/// What the device is set to for one draw call. Triangles with equal states can share a call.
struct DrawState {
    Program program;
    bool depthTest = true;
    bool depthWrite = true;
    bool twoSided = false;
    StencilUse stencilUse = StencilUse::Test;
    uint8_t stencilLevel = 0;
    Shared<Texture> texture;
    Vec4 uvTransform{1, 1, 0, 0};  ///< Tiling, then offset.
    Vec4 clip{-1, -1, 1, 1};       ///< Left, bottom, right, top; the view spans -1 to 1.
    std::array<Vec4, 3> params{};  ///< Their meaning is given with each shader.

    bool operator==(const DrawState&) const = default;
};

/// A material boiled down to what drawing needs. Tint and glow go into the vertices, so they never split a batch.
struct Surface {
    DrawState state;
    Vec4 tint{1};
    Vec2 scroll{};  ///< Texture widths per second.
    int queue = 0;
    bool additive = false;
    bool invisible = false;
};

}  // namespace engine
