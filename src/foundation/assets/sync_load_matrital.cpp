/*
 * Loads a material when the object wakes and puts it on the renderer, then releases it when the
 * object is destroyed. Without an address, a renderer or a loaded material, both steps do nothing.
 */
#include "foundation/assets/sync_load_matrital.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {

REGISTER_COMPONENT(SyncLoadMatrital);

void SyncLoadMatrital::Describe(Fields& fields) { fields("MaterialAddress", MaterialAddress); }

void SyncLoadMatrital::Awake() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (MaterialAddress.empty() || !renderer) return;
    m_handle = Assets::Load<Material>(MaterialAddress);
    if (m_handle) renderer->SetSharedMaterial(m_handle);
}

void SyncLoadMatrital::OnDestroy() {
    if (!m_handle) return;
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    // A material that has since replaced this one on the renderer is left there.
    if (renderer && renderer->SharedMaterial() == m_handle) renderer->SetSharedMaterials({});
    m_handle = nullptr;
    Assets::Release(MaterialAddress);
}

}  // namespace game
