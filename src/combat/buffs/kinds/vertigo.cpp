/*
 * Stuns a carrier by switching off movement and rotation, and then, by type, the skills and
 * animation of a BaseBossEntity or the control of the hero. OnRemove mirrors OnAdd branch by
 * branch, so anything new that is switched off in one must be restored in the other.
 */
#include "combat/buffs/kinds/vertigo.h"

#include "actors/animation/player_animator.h"
#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_manager.h"
#include "combat/movement/ai_move_able.h"
#include "combat/movement/rotation_able.h"
#include "combat/skills/skill_able.h"

namespace game {

REGISTER_ASSET(BuffInfo_Vertigo);

namespace {

// Either component may be absent, and the other is still switched.
void SetMobile(BaseEntity& entity, bool isMobile) {
    if (entity.moveAble) entity.moveAble->SetAble(isMobile);
    if (entity.rotationAble) entity.rotationAble->SetAble(isMobile);
}

}  // namespace

// Takes only the effect, the priority and the repeat limit from the template; the other fields
// keep their defaults. A further template setting that should reach these stuns needs its own line
// here.
Shared<BuffInfo_Vertigo> BuffInfo_Vertigo::CreateBuff(const std::string& name, float duration) {
    const Shared<BuffInfo> model = BuffManager::GetBuffInfo(m_templateName);
    const auto buff = MakeShared<BuffInfo_Vertigo>();
    buff->SetAssetName(name);
    buff->Duration = duration;
    buff->OnAddEffect = model->OnAddEffect;
    buff->PriorityLevel = model->PriorityLevel;
    buff->MaxRepeatCount = model->MaxRepeatCount;
    return buff;
}

void BuffInfo_Vertigo::OnAdd(Ref<BaseEntity> entity, BuffHandle&) {
    SetMobile(*entity, false);
    if (const auto enemy = entity.As<BaseBossEntity>()) {
        if (enemy->skillAble) {
            // Skills already under way are stopped as well as the component being disabled.
            // OnRemove only enables the component again.
            enemy->skillAble->StopAllSkill(false);
            enemy->skillAble->SetEnabled(false);
        }
        if (enemy->animator) enemy->animator->SetHeightLevelAnimator(PlayAnimatorType::Vertigo);
    } else if (const auto hero = entity.As<PlayerEntity>()) {
        hero->BearControl(true);
    }
}

void BuffInfo_Vertigo::OnRemove(Ref<BaseEntity> entity, BuffHandle&) {
    SetMobile(*entity, true);
    if (const auto enemy = entity.As<BaseBossEntity>()) {
        if (enemy->skillAble) enemy->skillAble->SetEnabled(true);
        if (enemy->animator) enemy->animator->RemoveHeightLevelAnimatorType();
    } else if (const auto hero = entity.As<PlayerEntity>()) {
        hero->BearControl(false);
    }
}

}  // namespace game
