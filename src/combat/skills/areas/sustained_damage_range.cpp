/*
 * Deals damage at intervals while an effect is running. StartBehaviour sets up a clock that calls
 * the subclass's CheckHit, which finds the victims and passes them to Hurt. The sphere searches
 * around its object, while the box consumes the touch noted by its collider. Pausing works through
 * the time scale, which both the clock and the check obey. StopBehaviour undoes the start and may
 * be called repeatedly, since starting, the clock's end and disabling all lead to it.
 */
#include "combat/skills/areas/sustained_damage_range.h"

#include "actors/hero/player_entity.h"
#include "combat/contacts/collider_event.h"
#include "combat/damage/damage_manager.h"
#include "combat/effects/fx_handle.h"
#include "combat/skills/skill_update.h"
#include "engine/render/effects/particle_system.h"
#include "foundation/events/event_center.h"
#include "foundation/update/update_action.h"
#include "foundation/update/update_manager.h"

namespace game {

REGISTER_COMPONENT(SustainedDamageRangeSphere);
REGISTER_COMPONENT(SustainedDamageRangeBox);

void SustainedDamageRangeBase::Describe(Fields& fields) {
    fields("damageSpace", damageSpace);
    fields("lenght", lenght);
    fields("atkP", atkP);
    fields("damageInfo", damageInfo);
    fields("ignoreTags", ignoreTags);
}

void SustainedDamageRangeBase::StartBehaviour(Ref<BaseEntity> owner, Shared<SkillContext>) {
    // The call is virtual, so a restart also clears what a subclass set up for the previous use.
    // It deactivates the object, which is why activation comes after it.
    StopBehaviour();
    Object()->SetActive(true);
    m_owner = owner;
    // Takes on a pause that is already in force, as the listener below hears only later changes.
    // The clock does not exist yet, so it is given the resulting scale once it is made.
    PausingThis(IsLevelPaused());

    const auto check = [this] {
        if (timeScale != 0) CheckHit();
    };
    m_updateAction = MakeShared<UpdateSpaceTimeAction>(damageSpace, lenght, Action<>(this, check),
                                                       Action<>(this, &SustainedDamageRangeBase::StopBehaviour));
    m_updateAction->SetTimeScale(timeScale);
    UpdateManager::RegistLogic(m_updateAction);
    EventCenter::Addlistener(MyEventType::GamePause, this, &SustainedDamageRangeBase::PausingThis);
}

void SustainedDamageRangeBase::StopBehaviour() {
    // The members are emptied before anything is called on their old values, so a nested or
    // repeated stop finds no clock to unregister and no effect to complete.
    if (const Shared<UpdateSpaceTimeAction> clock = std::exchange(m_updateAction, nullptr)) {
        clock->Set(0, 0, nullptr);  // It may still tick once.
        UpdateManager::UnRegistLogic(clock);
        EventCenter::Removelistener(MyEventType::GamePause, this, &SustainedDamageRangeBase::PausingThis);
    }
    m_owner = nullptr;
    const Shared<FXHandle> effect = std::exchange(m_handle, nullptr);
    if (effect && !effect->isComplete) effect->Complete();
    Object()->SetActive(false);
}

void SustainedDamageRangeBase::PausingThis(bool isPausing) {
    isThisPausing = isPausing;
    SetTimeScale(isPausing ? 0 : 1);
}

void SustainedDamageRangeBase::SetTimeScale(float scale) {
    timeScale = scale;
    if (m_updateAction) m_updateAction->SetTimeScale(scale);
}

void SustainedDamageRangeBase::Hurt(const std::vector<Ref<BaseEntity>>& victims) {
    const Ref<BaseEntity> owner = m_owner;  // A hit may stop this area.
    // Worked out anew for every check, so changes to the owner's attack count at once. An attack
    // of 40 with atkP 1.5 deals 60.
    if (owner) damageInfo.damage = owner->baseInfo->Atk() * atkP;
    for (const Ref<BaseEntity>& victim : victims) DamageManager::TransmitDamage(owner, victim, damageInfo);
}

void SustainedDamageRangeSphere::Describe(Fields& fields) {
    SustainedDamageRangeBase::Describe(fields);
    fields("range", range);
}

void SustainedDamageRangeSphere::CheckHit() {
    // The centre is read at each check, so the area moves along with its object.
    Hurt(DetectionRangeTools::GetInRangeEntity(Object()->Position(), range, {}, {}, ignoreTags));
}

void SustainedDamageRangeBox::Describe(Fields& fields) {
    SustainedDamageRangeBase::Describe(fields);
    fields("colliderEvent", colliderEvent);
    fields("particleSystem", particleSystem);
}

void SustainedDamageRangeBox::StartBehaviour(Ref<BaseEntity> owner, Shared<SkillContext> ctx) {
    SustainedDamageRangeBase::StartBehaviour(owner, std::move(ctx));
    colliderEvent->hit = nullptr;  // From its last use, at another place.
    // The base start goes through StopBehaviour, which hides the particles, so they can be shown
    // only after it.
    if (particleSystem) particleSystem->Object()->SetActive(true);
}

void SustainedDamageRangeBox::StopBehaviour() {
    if (particleSystem) particleSystem->Stop();
    SustainedDamageRangeBase::StopBehaviour();
    if (particleSystem) particleSystem->Object()->SetActive(false);
}

void SustainedDamageRangeBox::CheckHit() {
    // Reading the touch also clears it, so one recorded touch hurts at most once. A touch by
    // something other than the hero is used up too, without harm.
    const Ref<SceneObject> touched = std::exchange(colliderEvent->hit, nullptr);
    if (const Ref<PlayerEntity> hero = touched ? touched->GetComponent<PlayerEntity>() : nullptr) Hurt({hero});
}

}  // namespace game
