/*
 * Turns the controls into motion once per logic tick. Callers only set the accelerator, brake,
 * steering or boost; the tick then updates the base speed, adds the boost to it and writes the
 * body's velocity. RegistCarInfo has to come first, since the tick does nothing while the effect
 * list is empty. Effects start and end on changes of state, and a collision with a boss feeds back
 * into both speeds.
 */
#include "actors/cars/car_data_processing.h"

#include "actors/camera/camera_entity.h"
#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/player_entity.h"
#include "combat/damage/damage_manager.h"
#include "combat/effects/effect_manager.h"
#include "combat/skills/skill_update.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/update/update_manager.h"
#include "level/control/game_manager.h"
#include "screens/battle/hud/game_dialog.h"
#include "screens/battle/hud/game_progress_ui_window.h"

namespace game {

REGISTER_COMPONENT(CarDataProcessing);

namespace {

constexpr float kAcceleration = 64;  ///< Units per second squared, for each unit of accelerator value.
constexpr float kDeadBand = 0.1f;
constexpr float kMaxYaw = 20;
constexpr float kTurnRate = 17;
constexpr float kDownforce = 10;
constexpr float kWheelDegreesPerSpeed = 0.3f;
constexpr float kTraceLinger = 1;

constexpr float kRamInterval = 0.5f;
constexpr float kRamLead = 5;  ///< A car that is further ahead than this is hit from behind.
constexpr float kRamDamage = 100;

float Step() { return UpdateManager::LogicFrameTime; }

/// The end of a level completes every effect by itself.
void End(Shared<FXHandle>& effect) {
    // The caller's handle is emptied first, so ending an effect twice, or one that never played,
    // does nothing.
    const Shared<FXHandle> handle = std::exchange(effect, nullptr);
    if (handle && !handle->isComplete) handle->Complete();
}

}  // namespace

void AxleInfo::Describe(Fields& fields) {
    fields("rightWheel_trans", rightWheel_trans);
    fields("leftWheel_trans", leftWheel_trans);
    fields("steer", steer);
}

void CarDataProcessing::Describe(Fields& fields) {
    fields("carInitConfig", carInitConfig);
    fields("isAcce", isAcce);
    fields("characterController", characterController);
    fields("resistance", resistance);
    fields("speedAddResistance", speedAddResistance);
    fields("loosenAcceDecline", loosenAcceDecline);
    fields("axleInfos", axleInfos);
    fields("weelEffectTtarget", weelEffectTtarget);
}

void CarDataProcessing::OnEnable() { UpdateManager::RegistLogic(this); }

void CarDataProcessing::OnDisable() { UpdateManager::UnRegistLogic(this); }

// Controls

void CarDataProcessing::RegistCarInfo(Shared<CarConfig> carConfig, bool moves) {
    carInitConfig = std::move(carConfig);
    accelerograph = braking = speed = 0;
    breakMiniSpeed = false;
    isMove = moves;
    effectPlayInfos = carInitConfig->carEffects;
    SetEnabled(true);
}

void CarDataProcessing::AddSpeedAdd(float amount) {
    speedAdd += amount;
    // A cut, such as the one after a ram, changes the boost without any show.
    if (amount <= 0 || effectPlayInfos.empty()) return;

    if (effectPlayInfos.at(CarConfig::kSpeedUpEffect).isPlay) Play(CarConfig::kSpeedUpEffect, Object());
    const auto hud = GameProgressUIWindow::Instance();
    if (hud && effectPlayInfos.at(CarConfig::kHudEffect).isPlay) hud->gameDialog->CarAddSpeed();
}

void CarDataProcessing::SetBraking(bool held) {
    // The braking value grows for as long as the brake is held. Left over after the release, it
    // would go on slowing the car.
    if (isBraing && !held) braking = 0;
    isBraing = held;
}

void CarDataProcessing::StopMove(bool isQuick, Action<> callBack) {
    if (isQuick) speed = 0;
    // This lifts the floor of miniSpeed and makes the tick ignore a held accelerator; otherwise
    // the car could not come to rest.
    breakMiniSpeed = true;
    // A stop without a callback keeps the one that is already waiting.
    if (callBack) speedClear = std::move(callBack);
}

void CarDataProcessing::UpdateDirection(Vec3 ve) {
    direction = ve;
    isDir = true;
}

// The tick

void CarDataProcessing::IUpdate() {
    if (effectPlayInfos.empty()) return;  // It has not been given its tuning yet.
    if (IsLevelPaused()) {
        // The body would otherwise keep the last velocity and roll on through the pause.
        if (characterController) characterController->velocity = {};
        return;
    }
    UpdateBraking();
    UpdateAccelerator();
    if (!isDir) Straighten();
    UpdateBaseSpeed();
    Move();
    // Faded after the move, so a new boost counts in full for one tick. With a resistance of 1 it
    // loses 64 per second, and a boost of 32 is gone in half a second.
    speedAdd = MoveTowards(speedAdd, 0, speedAddResistance * Step() * kAcceleration);
}

bool CarDataProcessing::CanSlowDown() const {
    return speed > carInitConfig->miniSpeed || (breakMiniSpeed && speed > 0);
}

void CarDataProcessing::UpdateBraking() {
    ShowBraking(isBraing);
    if (isBraing) braking += Step() * carInitConfig->brakingLength;
}

void CarDataProcessing::UpdateAccelerator() {
    if (isAcce && !breakMiniSpeed) {
        // At full speed the accelerator value stays where it is, which holds the speed against the
        // resistance.
        if (speed >= carInitConfig->maxSpeed) return;
        ShowSpeedUp(true);
        SetAccelerograph(accelerograph + Step() * carInitConfig->acceleratedTime);
    } else if (CanSlowDown()) {
        ShowSpeedUp(false);
        SetAccelerograph(accelerograph - loosenAcceDecline);
    }
}

void CarDataProcessing::Straighten() {
    // Close to the middle both parts snap to zero, since further steps would swing from side to
    // side. With steps of 0.2, x goes from 0.5 over 0.3 and 0.1 to 0.
    if (std::abs(direction.x) <= kDeadBand) {
        direction.x = direction.z = 0;
        return;
    }
    const float step = carInitConfig->straighten;
    direction.x += direction.x > 0 ? -step : step;
    direction.z += direction.z > 0 ? -step : step;
}

void CarDataProcessing::UpdateBaseSpeed() {
    // Accelerator 2 against resistance 1 without braking gains 64 per second. An accelerator value
    // below the resistance slows the car even when the brake is free.
    const float change = (accelerograph - braking - resistance) * Step() * kAcceleration;
    if (change > 0) {
        if (speed < carInitConfig->maxSpeed) speed += change;
    } else if (CanSlowDown()) {
        speed = std::max(speed + change, 0.f);
        // The callback is taken out before it runs, so it runs once and may itself set another
        // through StopMove.
        if (speed == 0) std::exchange(speedClear, nullptr)();
    }
}

void CarDataProcessing::Move() {
    if (!characterController || !isMove) return;

    const Ref<SceneObject> car = Object();
    const float torque = carInitConfig->torque;
    // The sign tells the side, positive for right. Facing +z with direction (0.5, 0, 0.5), the
    // cross product gives 0.5 and the angle is 45, so 22.5 is cut to 20.
    const float side = std::abs(direction.x) <= kDeadBand ? 0 : Cross(car->Forward(), direction).y;
    const float angle = Clamp(side * Angle(car->Forward(), direction), -kMaxYaw, kMaxYaw);
    // The angle is a heading measured from +z, not an addition to the present one, so an angle of
    // 0 turns the car back along the road.
    car->SetRotation(Slerp(car->Rotation(), Euler(car->EulerAngles().x, angle, 0), Step() * kTurnRate * torque));
    // Sideways speed grows with the boost too; the constant downward part presses the car onto the
    // road.
    characterController->velocity = {direction.x * torque * GetSpeed(), -kDownforce, GetSpeed()};
    TurnWheels(angle);
}

void CarDataProcessing::TurnWheels(float angle) {
    if (axleInfos.empty()) return;
    // Added per tick from the base speed alone: at speed 100 the wheels roll 30 degrees.
    wheelAngle += speed * kWheelDegreesPerSpeed;
    if (wheelAngle >= 360) wheelAngle = 0;
    for (const AxleInfo& axle : axleInfos) {
        const Vec3 angles{0, axle.steer ? angle : 0, wheelAngle};
        axle.leftWheel_trans->SetLocalEulerAngles(angles);
        axle.rightWheel_trans->SetLocalEulerAngles(angles);
    }
}

// Effects

Shared<FXHandle> CarDataProcessing::Play(int effect, Ref<SceneObject> at) const {
    const EffectPlayInfo& request = effectPlayInfos.at(effect).effectInfo;
    // An effect without a name is left out, and callers have to accept the empty handle.
    return request.Name.empty() ? nullptr : EffectManager::PlayEffect(request, at, at);
}

void CarDataProcessing::ShowSpeedUp(bool show) {
    // The tick calls this repeatedly, so only a change may start or end the effect.
    if (std::exchange(isPressAcce, show) == show) return;
    if (!show) return End(speedUp);
    speedUp = Play(CarConfig::kSpeedUpEffect, Object());
}

void CarDataProcessing::ShowBraking(bool show) {
    if (std::exchange(isPressBraing, show) == show) return;
    if (show) {
        brakingFX = Play(CarConfig::kBrakingEffect, Object());
        StartWheelTrace();
    } else {
        End(brakingFX);
        StopWheelTrace();
    }
}

void CarDataProcessing::PlayWheelTrace(float time) {
    if (time <= 0) return;
    StartWheelTrace();
    MyTimeManager::AddTimeTask(time, {this, &CarDataProcessing::StopWheelTrace});
}

void CarDataProcessing::StartWheelTrace() {
    // Braking and PlayWheelTrace share one set of traces, and a second start adds none.
    if (std::exchange(isPlayWheelTrace, true)) return;
    for (const Ref<SceneObject>& point : weelEffectTtarget) {
        if (const Shared<FXHandle> trace = Play(CarConfig::kTraceEffect, point)) fXHandles.push_back(trace);
    }
}

void CarDataProcessing::StopWheelTrace() {
    isPlayWheelTrace = false;
    for (const Shared<FXHandle>& trace : std::exchange(fXHandles, {})) {
        trace->ClearLockPositionAction();
        trace->SetCompleteTimer(kTraceLinger);
    }
}

void CarDataProcessing::StopEffects() {
    ShowSpeedUp(false);
    ShowBraking(false);
    // ShowBraking returns early if the brake was not showing, so traces from PlayWheelTrace need a
    // stop of their own.
    StopWheelTrace();
}

// Ramming

void CarDataProcessing::OnCollisionEnter(const Collision& collision) {
    // Boss cars carry this component as well; only a car without the boss tag may ram, and only a
    // boss can be rammed.
    if (!IsEnabled() || Object()->Tag() == tag::kBoss || collision.collider->Tag() != tag::kBoss) return;
    if (Time::Now() - m_lastHitTime < kRamInterval) return;
    m_lastHitTime = Time::Now();

    const Ref<GameManager> level = GameManager::Instance();
    const auto boss = collision.Object()->GetComponent<IBaseEntity>()->baseEntity().As<BaseBossEntity>();
    const Vec3 position = Object()->Position();
    // Forward is +z: a boss at 108 is hit from behind by a car at 100, while one at 104 counts as
    // a side contact. That still sends a hit, with damage 0.
    const bool isFromBehind = boss->Object()->Position().z - position.z > kRamLead;
    DamageManager::TransmitDamage(
        level->playerEntity, boss,
        {.damage = isFromBehind ? kRamDamage : 0, .type = DamageType::CarAtk, .hitFromPosition = position}, false);
    if (!isFromBehind) return;

    speed *= 0.5f;
    // Both parts of the speed are halved: 200 with a boost of 40 becomes 100 with 20.
    AddSpeedAdd(-0.5f * speedAdd);
    AudioManager::Instance().PlaySounds(sound::kCarCrash);
    level->cameraEntity->Crit(AttackInfoType::Critical, {}, nullptr);
}

}  // namespace game
