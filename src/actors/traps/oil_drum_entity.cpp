/*
 * Lights a drum's fuse when its HpAction fires, lets a timer run it out, and then deals the blast
 * damage within boomRange. isBlast steers all of this: it is set when the fuse is lit, not at the
 * blast, and from then on HpAction lights nothing more and the button is no longer announced.
 * Awake has to find the scene objects first, because both later stages switch them.
 */
#include "actors/traps/oil_drum_entity.h"

#include "actors/kiosks/interaction_button.h"
#include "combat/damage/damage_manager.h"
#include "combat/effects/effect_manager.h"
#include "combat/skills/skill_update.h"
#include "engine/physics/collider.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/tools.h"
#include "level/tasks/detection_find_task.h"

namespace game {

REGISTER_COMPONENT(OilDrumEntity);

namespace {

constexpr float kFuseSeconds = 3;
// Counted from the blast, so the fire goes out 3.8 seconds after it was lit, 0.4 seconds before
// the time given to the blast effect is up.
constexpr float kAfterglowSeconds = 0.8f;
constexpr float kBlastEffectSeconds = 1.2f;

}  // namespace

void OilDrumEntity::Describe(Fields& fields) {
    BaseEntity::Describe(fields);
    fields("boomRange", boomRange);
    fields("blastEffect", blastEffect);
    fields("isBlast", isBlast);
}

void OilDrumEntity::Awake() {
    BaseEntity::Awake();
    modelsObject = Object()->At("ModelsObject");
    effectObj = Object()->At("Effect");
    // Ignite and Explode take the first child with at(0), so "Effect" needs at least one.
    effects = effectObj->Children();
    detection = Object()->GetOrAddComponent<DetectionFindTask>();
    baseInfo->HpAction += {this, &OilDrumEntity::Ignite};
    CloseHpAction += {this, [] { Log::Info("油桶被打到"); }};
}

void OilDrumEntity::Start() {
    // isBlast is a described field, so a drum may start out spent; it then looks for nobody.
    if (isBlast) return;
    detection->enterRange = {this, [this] { Announce(true); }};
    detection->exitRane = {this, [this] { Announce(false); }};
    detection->StartDetection(Object(), baseInfo->sightRange);
}

void OilDrumEntity::Announce(bool show) {
    if (!isBlast) AnnounceButton(show, InteractionButton::OilDrum, this);
}

void OilDrumEntity::Ignite() {
    // Sets the flag and reads its old value in one step, so a second hit during the fuse starts no
    // second timer.
    if (std::exchange(isBlast, true)) return;
    Log::Error("开始爆炸True");
    effects.at(0)->SetActive(true);
    MyTimeManager::AddTimeTask(kFuseSeconds, {this, [this] { OutsidePause({this, &OilDrumEntity::Explode}); }});
}

void OilDrumEntity::Explode() {
    Tools::ExplodeVibrate();
    // Hides the model alone, since the fire under the same object burns on until the last timer.
    modelsObject->SetActive(false);
    // What is no longer seen must not stop walkers and shots.
    for (const Ref<Collider>& collider : Object()->GetComponents<Collider>()) collider->SetEnabled(false);

    const Vec3 place = Object()->Position();
    if (!blastEffect.empty()) EffectManager::PlayEffect(blastEffect, place, kBlastEffectSeconds);
    DamageManager::CreaeteDamageSphere(place, boomRange, baseInfo->Atk(), nullptr, {}, nullptr, DamageType::Boom,
                                       DamageFromType::Skill);
    MyTimeManager::AddTimeTask(kAfterglowSeconds, {this, [this] { effects.at(0)->SetActive(false); }});
}

}  // namespace game
