#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// What particles, lines and trails share. Their colours lie in their vertices, so all of them batch together.
class EffectRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    /// Below a canvas, and without a sorting layer of its own, it is left to the canvas to draw among its widgets.
    bool DrawsIn(const View& view) const override;

    float glow = 0.5f;  ///< From 0, which covers the picture like smoke, to 1, which only adds light.

protected:
    Shared<Material> DefaultMaterial() const override { return Material::Plain(shader::kTransparent); }
};

}  // namespace engine
