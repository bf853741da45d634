#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace engine {

/// A corner of the triangles that draw a widget's outline.
struct OutlineVertex {
    Vec3 position{};
    Vec2 uv{};
    Color color;
    Vec4 box{};    ///< The part of the texture that may be read.
    Vec2 reach{};  ///< The outline's width in texture space.
};

/// One draw call: a run of a large mesh's indices or, without a mesh, of the pass's own.
struct Batch {
    DrawState state;
    Shared<Mesh> mesh;
    Mat4 model{1};
    Vec4 tint{1};
    std::uint32_t firstIndex = 0, indexCount = 0;
};

/// Everything that one view draws, ready for the device.
struct Pass {
    /// A texture drawn in the pass, and its size in pixels.
    struct ShownTexture {
        Shared<RenderTexture> texture;
        Vec2 pixels{};
    };

    bool ClearsColor() const { return clear == ClearMode::Sky || clear == ClearMode::SolidColor; }
    /// Below the horizon the sky is plain, so a camera that looks down only clears to it.
    bool ShowsSky() const { return clear == ClearMode::Sky && view.RayHeights().y > 0; }

    View view;
    Light light;
    Shared<RenderTexture> target;  ///< Empty for the screen.
    ClearMode clear = ClearMode::Nothing;
    Vec4 background{};
    int samples = 0;
    float resolution = 1;  ///< As a fraction of the target's.
    std::vector<DrawState> effects;

    std::vector<Batch> batches;
    std::vector<Vertex> vertices;  ///< In world space.
    std::vector<std::uint32_t> indices;
    std::vector<OutlineVertex> outlineVertices;
    std::vector<std::uint32_t> outlineIndices;
    std::vector<ShownTexture> shownTextures;
};

}  // namespace engine
