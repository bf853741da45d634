/*
 * Adds `glow` to a renderer's fields and keeps an effect that its canvas embeds from being drawn
 * twice.
 */
#include "engine/render/effects/effect_renderer.h"

#include "engine/widgets/canvas.h"

namespace engine {

void EffectRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("glow", glow);
}

bool EffectRenderer::DrawsIn(const View& view) const {
    return Renderer::DrawsIn(view) && (sortingLayer != SortingLayer::Default || !Canvas::RootOf(*Object()));
}

}  // namespace engine
