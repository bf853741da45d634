/*
 * Keeps its object alive across scenes and loads the shared grey material, which a callback stores
 * on arrival.
 */
#include "ui/effects/ui_effect_data.h"

#include "engine/render/material.h"
#include "foundation/assets/res_mgr.h"

namespace game {

void UIEffectData::Init() {
    Object()->KeepAcrossScenes();
    ResMgr::LoadAssetSync<Material>("UIAssets/Material/Gray",
                                    {this, [this](Shared<Material> gray) { GrayMat = gray; }});
}

}  // namespace game
