/*
 * Throws barrels at a fixed interval and rolls them until they strike something off the GamePlay
 * layer. The launcher uses its ticks as a timer, and its own Init connects no relay, so it hurts
 * nobody itself. Launch places a pooled barrel, drops it to downPos and arms it on landing; the
 * barrel then moves in its own IUpdate and gets its hits through the base class. Recover disarms
 * it and returns it to the pool for a later launch.
 */
#include "actors/traps/you_tong_entity.h"

#include "combat/contacts/collider_detection.h"
#include "combat/effects/effect_manager.h"
#include "combat/effects/sound_cue.h"
#include "engine/animation/tween.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/pools/object_pool.h"
#include "foundation/update/update_manager.h"
#include "foundation/util/layer_name.h"
#include "level/control/game_manager.h"

namespace game {

REGISTER_COMPONENT(YouTongEntity);
REGISTER_COMPONENT(YouTongAttackEntity);

namespace {

constexpr float kLaunchHeight = 8;
constexpr float kDropSeconds = 0.3f;
constexpr float kSpinPerTick = 10;
constexpr float kBurstSeconds = 1.2f;

}  // namespace

void YouTongEntity::Describe(Fields& fields) {
    TrayEntity::Describe(fields);
    fields("downPos", downPos);
    fields("createAttackObjTime", createAttackObjTime);
    fields("skewing", skewing);
}

void YouTongEntity::IUpdate() {
    _time += UpdateManager::LogicFrameTime * TimeScale();
    if (_time < createAttackObjTime) return;
    _time = 0;
    // left starts at 1, so the first barrel gets -1 and the second 1: with a heading of 90 and a
    // skewing of 20 they leave at 70 and 110 degrees.
    left = left <= 0 ? 1 : -1;
    const char* name = YouTongAttackEntity::kPoolName;
    ObjectPool::Instance().AsyncGetObject(name, name, {this, &YouTongEntity::Launch});
}

void YouTongEntity::Launch(Ref<SceneObject> barrel) {
    barrel->SetEulerAngles(Object()->EulerAngles() + kUp * (skewing * static_cast<float>(left)));
    barrel->SetPosition(WithY(Object()->Position(), kLaunchHeight));
    // Shown after it is turned and placed, so a reused barrel does not appear where it was last
    // recovered.
    barrel->SetActive(true);
    SoundCue::PlayAt(sound::kThrow, barrel->Position());
    const Ref<YouTongAttackEntity> trap = barrel->GetComponent<YouTongAttackEntity>();
    // Arming waits for the landing, because Active(true) starts the rolling and connects the hits.
    Tweens::Move(barrel, downPos->Position(), kDropSeconds).OnComplete({trap.Get(), [trap] { trap->Active(true); }});
}

void YouTongAttackEntity::Describe(Fields& fields) {
    TrayEntity::Describe(fields);
    fields("moveSpeed", moveSpeed);
    fields("burstEffect", burstEffect);
}

void YouTongAttackEntity::IUpdate() {
    if (!GameManager::Instance()) return Recover();
    // The child spins instead of the barrel itself, which must keep the heading that Launch gave
    // it.
    Object()->Child(0)->Rotate(-kUp * kSpinPerTick);
    Object()->Translate(kForward * (UpdateManager::LogicFrameTime * moveSpeed * TimeScale()));
}

void YouTongAttackEntity::InflictDamage(Collider& collision) {
    // The layer is tested before the tag, so a wall needs no target tag. On the GamePlay layer, a
    // collider without a target tag is ignored and the barrel rolls on.
    if (collision.Layer() != LayerNamed(LayerName::GamePlay)) {
        if (!burstEffect.empty()) EffectManager::PlayEffect(burstEffect, Object()->Position(), kBurstSeconds);
        Recover();
    } else if (Contains(colliderDetection->targetTag, collision.Tag())) {
        TrayEntity::InflictDamage(collision);
    }
}

void YouTongAttackEntity::Recover() {
    // Disarmed before it goes back, so that a barrel waiting in the pool gets neither ticks nor
    // hits.
    Destroy();
    ObjectPool::Instance().SetObject(kPoolName, Object());
}

}  // namespace game
