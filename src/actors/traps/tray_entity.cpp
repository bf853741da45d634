/*
 * Hurts whoever the relay reports, in the manner that damageType chooses. Active(true) subscribes
 * to the pause event, takes over the present pause state, joins the logic ticks and connects the
 * relay through Init; Destroy takes the handlers, the ticks and the subscription away again. Relay
 * events lead to InflictDamage, which builds the blow and hands it to DamageManager. For Continue,
 * IUpdate advances a clock that InflictDamage checks and empties and OnVictimLeft fills.
 */
#include "actors/traps/tray_entity.h"

#include "combat/contacts/collider_detection.h"
#include "combat/damage/damage_manager.h"
#include "combat/entity/base_entity.h"
#include "combat/skills/skill_update.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "foundation/events/event_center.h"
#include "foundation/update/update_manager.h"

namespace game {

REGISTER_COMPONENT(TrayEntity);

namespace {

constexpr float kShareOfMaxHp = 0.08f;

}  // namespace

void TrayEntity::Describe(Fields& fields) {
    fields("colliderDetection", colliderDetection);
    fields("Animator", animator);
    fields("Animation", animation);
    fields("damageType", damageType);
    fields("activeType", activeType);
    fields("damageFromType", damageFromType);
    fields("time", time);
    fields("timeContinue", timeContinue);
}

void TrayEntity::Active(bool active) {
    // Removing first keeps this at one subscription, however often Active is called.
    EventCenter::Removelistener(MyEventType::GamePause, this, &TrayEntity::PausingThis);
    EventCenter::Addlistener(MyEventType::GamePause, this, &TrayEntity::PausingThis);
    isActive = active;
    if (!active) return;
    PausingThis(IsLevelPaused());  // A pooled one hears nothing while it waits.
    // PausingThis returns early when the pause state has not changed, so the ticks have to be
    // settled here as well.
    RefreshTicking();
    Init();
}

void TrayEntity::Init() { Listen(colliderDetection); }

void TrayEntity::Destroy() {
    // Cleared before RefreshTicking, which reads it to decide that the trap leaves the ticks.
    isActive = false;
    RefreshTicking();
    StopListening(colliderDetection);
    EventCenter::Removelistener(MyEventType::GamePause, this, &TrayEntity::PausingThis);
}

void TrayEntity::Listen(Ref<ColliderDetection> relay) {
    // All three handlers go first, so arming twice does not double the hits, and a changed
    // damageType leaves no old handler behind.
    StopListening(relay);
    if (damageType == TrayDamageType::Continue) {
        relay->TriggerStay += {this, &TrayEntity::InflictDamage};
        relay->TriggerExit += {this, &TrayEntity::OnVictimLeft};
    } else if (damageType != TrayDamageType::Default) {
        relay->TriggerEnter += {this, &TrayEntity::InflictDamage};
    }
}

void TrayEntity::StopListening(Ref<ColliderDetection> relay) {
    if (!relay) return;
    relay->TriggerEnter -= {this, &TrayEntity::InflictDamage};
    relay->TriggerStay -= {this, &TrayEntity::InflictDamage};
    relay->TriggerExit -= {this, &TrayEntity::OnVictimLeft};
}

// A victim with 500 maximum health loses 40, whatever health it has left.
float TrayEntity::CalculateChapterDamage(BaseEntity& victim) { return kShareOfMaxHp * victim.baseInfo->MaxHp(); }

void TrayEntity::InflictDamage(Collider& collision) {
    if (isThisPausing) return;  // A second relay goes on reporting.
    if (damageType == TrayDamageType::Continue) {
        isStartTime = true;
        // The clock starts at 1: with timeContinue 0.5 the first report hits at once, while with 2
        // the clock must run for one more second.
        if (damageTime < timeContinue) return;
        damageTime = 0;
    }

    const Ref<BaseEntity> victim = collision.GetComponent<BaseEntity>();
    DamageSendInfo blow{
        .damage = CalculateChapterDamage(*victim), .type = DamageType::Trap, .fromType = damageFromType};
    blow.TrueDamage(true);
    blow.ignoreReciverBuff = false;
    if (damageType == TrayDamageType::MomentMove) {
        // The push points from the relay to the nearest spot on the victim, with the height taken
        // out: an offset of (1, 2, 0) becomes (1, 0, 0).
        const Vec3 nearest = collision.ClosestPointOnBounds(collision.Object()->Position());
        blow.RepleMotion = WithY(nearest - colliderDetection->Object()->Position(), 0);
        blow.RepleDuration = time;
    }
    DamageManager::TransmitDamage(nullptr, victim, blow);
}

void TrayEntity::OnVictimLeft(Collider&) {
    isStartTime = false;
    // A full clock lets the next report hit without a wait.
    damageTime = timeContinue;
}

void TrayEntity::IUpdate() {
    if (!isThisPausing && isStartTime) damageTime += Time::kPhysicsStep;
}

void TrayEntity::PausingThis(bool isPausing) {
    if (std::exchange(isThisPausing, isPausing) == isPausing) return;
    SetTimeScale(isPausing ? 0 : 1);
    if (colliderDetection) colliderDetection->isTrigger = !isPausing;
}

void TrayEntity::SetTimeScale(float scale) {
    if (std::exchange(timeScale, scale) == scale) return;
    if (animator) animator->SetSpeed(scale);
    if (animation) animation->SetAllSpeeds(scale);
    RefreshTicking();
}

void TrayEntity::RefreshTicking() {
    // At scale 0 the trap leaves the ticks altogether, which also halts the IUpdate of derived
    // classes.
    if (isActive && timeScale != 0) {
        UpdateManager::RegistLogic(this);
    } else {
        UpdateManager::UnRegistLogic(this);
    }
}

}  // namespace game
