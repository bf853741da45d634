/*
 * Scales the carrier's time down to the share of speed that is left, and sets it to 1 on removal.
 * Carriers that are a BaseBossEntity also get an extra material on their mesh renderers for that
 * time.
 */
#include "combat/buffs/kinds/frozen.h"

#include "actors/enemies/base_boss_entity.h"
#include "combat/skills/skill_update.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "foundation/util/method_extend.h"

namespace game {

REGISTER_ASSET(BuffInfo_Frozen);

namespace {

// A level pause holds the scale at 0, so a freeze that starts or ends meanwhile does not set its
// carrier moving. Otherwise a frozenP of 0.3 gives 0.7.
void SetPace(BaseEntity& entity, float scale) { entity.SetTimeScale(IsLevelPaused() ? 0 : scale); }

}  // namespace

void BuffInfo_Frozen::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("frozenP", frozenP);
    fields("forzenMaterial", forzenMaterial);
}

void BuffInfo_Frozen::OnAdd(Ref<BaseEntity> entity, BuffHandle&) {
    SetPace(*entity, 1 - frozenP);
    if (const auto enemy = entity.As<BaseBossEntity>()) {
        for (const auto& renderer : enemy->meshRenderers) MethodExtend::AddSharedMaterial(renderer, forzenMaterial);
    }
}

void BuffInfo_Frozen::OnRemove(Ref<BaseEntity> entity, BuffHandle&) {
    SetPace(*entity, 1);
    if (const auto enemy = entity.As<BaseBossEntity>()) {
        for (const auto& renderer : enemy->meshRenderers) MethodExtend::RemoveSharedMaterial(renderer, forzenMaterial);
    }
}

}  // namespace game
