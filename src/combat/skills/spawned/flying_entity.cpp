/*
 * Gives projectiles behaviour of their own in two forms. One takes the thrower's attack and target
 * at launch and casts a skill when it hits. The other keeps the launch's context and handle, and
 * on landing starts a timer, a damage area and a chain of random moves in which the end of one
 * starts the next. The timer's end, or an early recovery of the projectile, breaks that chain and
 * lets go of context and handle.
 */
#include "combat/skills/spawned/flying_entity.h"

#include "combat/movement/ai_move_able.h"
#include "combat/projectiles/fly_handle.h"
#include "combat/skills/areas/sustained_damage_range.h"
#include "combat/skills/skill_able.h"
#include "combat/skills/skill_update.h"
#include "foundation/events/event_center.h"
#include "foundation/tasks/coroutine_manager.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/tools.h"

namespace game {

REGISTER_COMPONENT(FlyingEntity);
REGISTER_COMPONENT(FlyingEntityFeng);

void BaseFlyingEntity::OnEnable() {
    EventCenter::Addlistener(MyEventType::GamePause, this, &BaseFlyingEntity::PausingThis);
    PausingThis(IsLevelPaused());
}

void BaseFlyingEntity::OnDisable() {
    EventCenter::Removelistener(MyEventType::GamePause, this, &BaseFlyingEntity::PausingThis);
}

void FlyingEntity::Describe(Fields& fields) {
    BaseFlyingEntity::Describe(fields);
    fields("m_skillAble", m_skillAble);
    fields("onHitStartSkillIndex", onHitStartSkillIndex);
}

void FlyingEntity::Awake() {
    BaseFlyingEntity::Awake();
    m_skillAble->SelfEntity = this;
}

void FlyingEntity::OnCreateBySkillAction(Shared<SkillContext> ctx, Shared<FlyHandle>) {
    baseInfo->SetAtk(ctx->Attack(1));
    m_skillTarget = ctx->target;
}

void FlyingEntity::OnHit(Ref<SceneObject>) {
    if (onHitStartSkillIndex < 0) return;
    Object()->SetRotation({});
    m_skillAble->StartSkill(onHitStartSkillIndex, m_skillAble->CreateContext(m_skillTarget));
}

void FlyingEntity::SetTimeScale(float scale) {
    BaseFlyingEntity::SetTimeScale(scale);
    if (m_skillAble) m_skillAble->SetTimeScale(scale);
}

void FlyingEntityFeng::Describe(Fields& fields) {
    BaseFlyingEntity::Describe(fields);
    fields("duration", duration);
    fields("rangeMinMax", rangeMinMax);
}

void FlyingEntityFeng::OnCreateBySkillAction(Shared<SkillContext> ctx, Shared<FlyHandle> handle) {
    // The projectile has to outlast its landing to wander; EndWandering recovers it instead.
    handle->onCompleteAutoRecovery = false;
    m_ctx = std::move(ctx);
    m_handle = std::move(handle);
    m_sustainedDamageRange = GetComponent<SustainedDamageRangeSphere>();
}

void FlyingEntityFeng::onFlyComplete() {
    // A further completion while the timer runs neither prolongs the wandering nor subscribes to
    // OnRecovery twice.
    if (!m_timer) {
        m_timer = MyTimeManager::AddTimeTask(duration, {this, &FlyingEntityFeng::EndWandering}, true);
        m_timer->SetTimeScale(TimeScale());
        m_handle->OnRecovery += {this, [this](Ref<FlyingObject>) { StopWandering(); }};
    }
    m_sustainedDamageRange->StartBehaviour(m_ctx->self, m_ctx);
    Wander();
}

void FlyingEntityFeng::SetTimeScale(float scale) {
    BaseFlyingEntity::SetTimeScale(scale);
    if (m_timer) m_timer->SetTimeScale(scale);
}

void FlyingEntityFeng::OnDestroy() { MyTimeManager::RemoveTimer(m_timer); }

void FlyingEntityFeng::Wander() {
    // StopWandering clears the timer, so a move or wait that still reports back ends the chain
    // here.
    if (!m_timer) return;
    // A leg without a path is over inside the call that starts it.
    if (std::exchange(m_lastFrame, Time::Frame()) == Time::Frame()) {
        return CoroutineManager::WaitForSeconds(0, {this, &FlyingEntityFeng::Wander});
    }
    const auto stride = [this] {
        const float length = Tools::RandomRange(rangeMinMax);
        return length * static_cast<float>(Tools::RandomZF());
    };
    moveAble->SetDestination(Object()->Position() + Vec3{stride(), 0, stride()}, {this, &FlyingEntityFeng::Wander});
}

void FlyingEntityFeng::EndWandering() {
    // StopWandering empties m_handle, so this copy keeps the handle for the recovery. Should that
    // raise OnRecovery, the second StopWandering finds timer, context and handle already cleared.
    const Shared<FlyHandle> launch = m_handle;
    StopWandering();
    launch->Recover(false);
}

void FlyingEntityFeng::StopWandering() {
    // Cleared first, so that a completion reported during StopMove cannot start another leg.
    MyTimeManager::RemoveTimer(std::exchange(m_timer, nullptr));
    m_sustainedDamageRange->StopBehaviour();
    moveAble->StopMove(false);
    m_ctx = nullptr;
    m_handle = nullptr;
}

}  // namespace game
