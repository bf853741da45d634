/*
 * Swaps the shared materials of a marker's renderers as one set. Start records the materials the
 * renderers begin with, and Apply writes a whole set, either the second one from Change or the
 * recorded one from Break. Break therefore relies on Start having run.
 */
#include "actors/npcs/npc_girl_effect.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {

REGISTER_COMPONENT(NpcGirlEffect);

void NpcGirlEffect::Describe(Fields& fields) {
    fields("rings", rings);
    fields("ringLayers", ringLayers);
    fields("middleLayer", middleLayer);
    fields("scrollingRing", scrollingRing);
    fields("arrows", arrows);
    fields("jtObj", jtObj);
    fields("q01", q01);
    fields("q01_alp", q01_alp);
    fields("m_alp", m_alp);
    fields("q03_uv", q03_uv);
    fields("arrows01", arrows01);
    fields("arrows02", arrows02);
    fields("arrows03", arrows03);
    fields.Method("Change", this, &NpcGirlEffect::Change);
    fields.Method("Break", this, &NpcGirlEffect::Break);
}

void NpcGirlEffect::Start() {
    // The first ring stands for both, so after Break the two rings share its material. The same
    // goes for the ring layers.
    original.ring = rings.front()->SharedMaterial();
    original.ringLayer = ringLayers.front()->SharedMaterial();
    original.middleLayer = middleLayer->SharedMaterial();
    original.scrollingRing = scrollingRing->SharedMaterial();
    for (int i = 0; i < kArrowKinds; ++i) original.arrows.at(i) = arrows.at(i)->SharedMaterial();
}

void NpcGirlEffect::Apply(const Look& look) {
    for (const Ref<Renderer>& ring : rings) ring->SetSharedMaterial(look.ring);
    for (const Ref<Renderer>& layer : ringLayers) layer->SetSharedMaterial(look.ringLayer);
    middleLayer->SetSharedMaterial(look.middleLayer);
    scrollingRing->SetSharedMaterial(look.scrollingRing);
    for (const Ref<Renderer>& arrow : jtObj->GetComponentsInChildren<Renderer>(Among::All)) {
        // An arrow at sibling index 1 gets look.arrows[1]. An index of 3 or more makes at() throw.
        arrow->SetSharedMaterial(look.arrows.at(arrow->Object()->SiblingIndex()));
    }
}

}  // namespace game
