/*
 * Ties a traffic car's parts together: a state machine decides whether it is parked, travelling or
 * wrecked, while the path mover does the driving. Start registers the states, picks the first one
 * and subscribes to health and speed. From then on arrival parks the car and spent health wrecks
 * it, both through callbacks. Update runs the state machine and offers the hero a button near a
 * car that is neither travelling nor wrecked.
 */
#include "actors/traffic/car_entity.h"

#include "actors/animation/player_animator.h"
#include "actors/hero/player_entity.h"
#include "actors/kiosks/interaction_button.h"
#include "actors/traffic/car_ai_move_com.h"
#include "actors/traffic/car_info.h"
#include "actors/traffic/car_states.h"
#include "combat/damage/damage_manager.h"
#include "combat/effects/sound_cue.h"
#include "combat/skills/skill_update.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/fsm/fsm_manager.h"
#include "level/control/game_manager.h"

namespace game {

REGISTER_COMPONENT(CarEntity);

namespace {

constexpr float kRestingBoxHeight = 1.1f;
constexpr const char* kJaywalkerTag = "NpcNan03";

}  // namespace

void CarEntity::Awake() {
    BaseEntity::Awake();
    carObject = Object()->At("Car");
    carScrapObject = Object()->At("CarScrap");
    boxCollider = Object()->At("Box");
    effects = Object()->At("Car/Effect");
    carEffects = effects->Children();

    fsmManager = MakeShared<FsmManager>();
    _rigidbody = GetComponent<RigidBody>();
    baseInfo = carInfo = GetComponent<CarInfo>();
    playerAnimator = GetComponent<PlayerAnimator>();
    carAIMoveCom = GetComponent<CarAIMoveCom>();
    if (playerAnimator->animator) playerAnimator->animator->SetEnabled(false);
    _rigidbody->centerOfMass = carInfo->massOfCenter;
}

void CarEntity::Start() {
    RegisterStates();
    SetBoxHeight(kRestingBoxHeight);
    // The states must be registered before this. Parked is the default, which the checks below
    // replace for a wreck or for a car that drives itself.
    fsmManager->SetDefaultState(CarStateType::CarBerthState);
    carInfo->HpAction += {this, &CarEntity::WreckIfSpent};

    // Health is also checked here, so that a car which begins with none is shown as a wreck
    // without waiting for a change. It takes precedence over driving.
    const bool isWreck = carInfo->Hp() <= 0;
    ShowWreck(isWreck);
    if (isWreck) {
        ChangeState(CarStateType::CarScrapState);
    } else if (carInfo->DrivesItself()) {
        ChangeState(CarStateType::CarTravelState);
    }

    carAIMoveCom->arriveDestination = {this, &CarEntity::Park};
    // Boosting raises the box, and this brings it down again once the speed is written as 0, for
    // instance by the mover's StopMove.
    carInfo->moveSpeedChange += {this, [this](CarInfo& info) {
                                     if (info.CurrentSpeed() == 0) SetBoxHeight(kRestingBoxHeight);
                                 }};
    TakeLights();
}

void CarEntity::RegisterStates() {
    fsmManager->Region<CarBerthState>(CarStateType::CarBerthState, Object());
    fsmManager->Region<CarTravelState>(CarStateType::CarTravelState, Object());
    fsmManager->Region<CarScrapState>(CarStateType::CarScrapState, Object());
}

void CarEntity::Update() {
    fsmManager->UpdateState();
    if (carInfo->Hp() <= 0 || FsmStateType() == CarStateType::CarTravelState) return;
    const Ref<GameManager> level = GameManager::Instance();
    const Ref<PlayerEntity> hero = level ? level->playerEntity : nullptr;
    // Without a level or a hero the condition is false, which withdraws the button.
    OfferButton(hero && Distance(hero->Object()->Position(), Object()->Position()) <= carInfo->triggerRange);
}

void CarEntity::FixedUpdate() {
    // The light steps of OpenLight and HideLight depend on this timer being advanced here.
    time_1.CountTime(Time::Delta());
    time_2.CountTime(Time::Delta());
}

void CarEntity::OnCollisionEnter(const Collision& collision) {
    const std::string& touched = collision.collider->Tag();
    if (touched != tag::kPlayer && touched != kJaywalkerTag) return;
    // Traffic drives on through a pause, but whom it meets then cannot step aside.
    if (IsLevelPaused()) return;
    const Ref<BaseEntity> victim = collision.collider->GetComponent<IBaseEntity>()->baseEntity();
    SoundCue::PlayAt(sound::kCarCrash, collision.point);
    // The damage equals the victim's full health, whatever is left of it: a maximum of 300 means a
    // hit of 300.
    DamageManager::TransmitDamage(this, victim, {.damage = victim->baseInfo->MaxHp(), .type = DamageType::CarAtk});
}

void CarEntity::Park() {
    Log::Info("到达终点");
    ChangeState(CarStateType::CarBerthState);
}

void CarEntity::WreckIfSpent() {
    // This listens to health changes in general, so a car with health left returns at once.
    if (carInfo->Hp() > 0) return;
    Log::Info(Object()->Name() + "车废弃");
    // The wrecked state does not halt the car itself, so the mover has to be stopped here.
    // StopMove does not report an arrival, so Park does not run and the wreck is not parked.
    carAIMoveCom->StopMove();
    ChangeState(CarStateType::CarScrapState);
    ShowWreck(true);
    OfferButton(false);
}

void CarEntity::ShowWreck(bool isWreck) {
    carScrapObject->SetActive(isWreck);
    carObject->SetActive(!isWreck);
}

void CarEntity::OfferButton(bool offer) {
    // Update calls this every frame near or far from the hero. The exchange stores the new value
    // and compares it with the old one, so the button is announced only when the offer changes.
    if (std::exchange(isTrigger, offer) == offer) return;
    AnnounceButton(offer, offer ? InteractionButton::Car : InteractionButton::None, this);
}

void CarEntity::SetBoxHeight(float y) { boxCollider->SetLocalPosition(WithY(boxCollider->LocalPosition(), y)); }

}  // namespace game
