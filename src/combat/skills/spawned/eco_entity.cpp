/*
 * Makes a spawned effect a fighter that casts one skill. It finds its skill component on waking,
 * takes over attack and target from the cast that made it when its behaviour starts, and stops its
 * skills when it is disabled.
 */
#include "combat/skills/spawned/eco_entity.h"

#include "combat/skills/skill_able.h"
#include "combat/skills/skill_update.h"
#include "foundation/events/event_center.h"

namespace game {

REGISTER_COMPONENT(ECOEntity);

void ECOEntity::Describe(Fields& fields) {
    BaseEntity::Describe(fields);
    fields("onCreateUseSkill", onCreateUseSkill);
}

void ECOEntity::Awake() {
    BaseEntity::Awake();
    m_skillAble = GetComponent<SkillAble>();
    m_skillAble->SelfEntity = this;
}

void ECOEntity::OnEnable() {
    EventCenter::Addlistener(MyEventType::GamePause, this, &ECOEntity::PausingThis);
    // An effect enabled during a pause has missed the event that began it.
    PausingThis(IsLevelPaused());
}

void ECOEntity::OnDisable() {
    EventCenter::Removelistener(MyEventType::GamePause, this, &ECOEntity::PausingThis);
    StopBehaviour();
}

void ECOEntity::StartBehaviour(Ref<BaseEntity>, Shared<SkillContext> ctx) {
    m_fromCtx = ctx;
    baseInfo->SetAtk(ctx->Attack(1));
    if (onCreateUseSkill >= 0) m_skillAble->StartSkill(onCreateUseSkill, m_skillAble->CreateContext(ctx->target));
}

void ECOEntity::StopBehaviour() { m_skillAble->StopAllSkill(true); }

void ECOEntity::SetTimeScale(float scale) {
    BaseEntity::SetTimeScale(scale);
    // Null until Awake has run; a scale set earlier reaches only the base.
    if (m_skillAble) m_skillAble->SetTimeScale(scale);
}

}  // namespace game
