// What a driver can do with a traffic car: lights, boost, reversing and steering.

#include "actors/hero/role_condroller.h"
#include "actors/traffic/car_entity.h"
#include "actors/traffic/car_info.h"
#include "actors/traffic/wheel_effect.h"
#include "engine/render/renderer.h"
#include "level/control/game_manager.h"

namespace game {

namespace {

// Among the car's effects
constexpr int kBoostEffect = 0;
constexpr int kReversingEffect = 1;
constexpr int kLightsEffect = 3;

constexpr const char* kStrength = "_Strength_Color";
constexpr int kFullLight = 3;
constexpr float kBrightenInterval = 0.03f;
constexpr float kDimInterval = 0.05f;
constexpr int kDimSteps = 6;
constexpr float kBeamPerStep = 0.5f;
constexpr float kLampPerStep = 2;

constexpr float kBoostBoxHeight = 2.3f;
constexpr float kFullLock = 30;
constexpr float kWheelRollPerSpeed = 50;

// Gives null when there is no controller or it has no tyre marks, so callers must test the result.
Ref<WheelEffect> TyreMarks() {
    const Ref<RoleCondroller> controller = GameManager::Instance()->roleCondroller;
    return controller ? controller->wheelEffect : nullptr;
}

}  // namespace

void CarEntity::TakeLights() {
    const Ref<SceneObject> lights = carEffects.at(kLightsEffect)->Child(0);
    // The first four children must stand in the order of this list: the two beams, then the two
    // lamps.
    for (int child = 0; Shared<Material> * light : {&r_s_g, &l_s_g, &r_g, &l_g}) {
        *light = lights->Child(child++)->GetComponent<Renderer>()->OwnMaterial();
    }
}

void CarEntity::OpenLight() {
    _index = 0;
    const auto brighten = [this] {
        StepLights(1);
        Log::Info(Format("逐渐显示{0}", r_s_g->GetFloat(kStrength)));
    };
    // Three steps of 1 take the lights from 0 to 3.
    time_1.StartCountTime(kBrightenInterval, {this, brighten}, true, kFullLight);
}

void CarEntity::HideLight() {
    // Dimming starts from full, whatever level the lights had reached. Each of the six steps is -3
    // / 6 = -0.5, which ends at 0.
    _index = kFullLight;
    time_1.StartCountTime(kDimInterval, {this, [this] { StepLights(-float{kFullLight} / kDimSteps); }}, true,
                          kDimSteps);
}

// Moves the shared step and derives both strengths from it, so beams and lamps stay in proportion.
// Step 1 gives 0.5 and 2; step 3 gives 1.5 and 6.
void CarEntity::StepLights(float change) {
    _index += change;
    for (const Shared<Material>& beam : {r_s_g, l_s_g}) beam->SetFloat(kStrength, _index * kBeamPerStep);
    for (const Shared<Material>& lamp : {r_g, l_g}) lamp->SetFloat(kStrength, _index * kLampPerStep);
}

void CarEntity::AddSpeedStart() {
    Log::Info("开始加速");
    SetBoxHeight(kBoostBoxHeight);
    isAddSpeed = true;
    addSpeedTime = 0;
    carEffects.at(kBoostEffect)->SetActive(true);
}

// The box stays raised here. It comes down when the speed is next written as 0, through the
// listener that Start adds.
void CarEntity::AddSpeedFinish() {
    isAddSpeed = false;
    carEffects.at(kBoostEffect)->SetActive(false);
}

void CarEntity::BackCarStart() {
    time = 0;
    index = 0;
    isBackCar = true;
    carEffects.at(kBoostEffect)->SetActive(false);
    carEffects.at(kReversingEffect)->SetActive(true);
}

void CarEntity::BackCarFinish() {
    effectShow = isBackCar = false;
    carEffects.at(kReversingEffect)->SetActive(false);
    // StopEffect returns at once if no mark is following, so this needs no check of its own.
    if (const Ref<WheelEffect> marks = TyreMarks()) marks->StopEffect();
}

void CarEntity::RoleControl(float _angle, float, float) {
    angle = _angle;
    Direction(_angle);
}

void CarEntity::Direction(float steer) {
    SceneObject& car = *Object();
    const Vec3 angles = car.LocalEulerAngles();
    // Covers only a fraction of the remaining turn per call: with a frame of 0.02 s and a maxSteer
    // of 2 that is 0.04, so the car eases into the new yaw.
    car.SetLocalRotation(Lerp(car.LocalRotation(), Euler(WithY(angles, steer)), Time::Delta() * carInfo->maxSteer));

    // Uses the yaw from before this call's turn. The difference takes the short way round: from 10
    // to 350 degrees it is -20, and the wheels show -20. From 0 to 90 it is 90, cut to 30.
    const float wheelAngle = Clamp(DeltaAngle(angles.y, steer), -kFullLock, kFullLock);
    LayTyreMarks(wheelAngle);
    for (const AxleInfo& axle : carInfo->axleInfos) {
        for (const Ref<SceneObject>& wheel : {axle.rightWheel_trans, axle.leftWheel_trans}) {
            // This replaces the wheel's whole local rotation, so the roll below has to come after
            // it. Wheels on other axles only roll.
            if (axle.steer) wheel->SetLocalEulerAngles(kUp * wheelAngle);
            wheel->Rotate(kForward * (carInfo->CurrentSpeed() * kWheelRollPerSpeed));
        }
    }
}

void CarEntity::LayTyreMarks(float wheelAngle) {
    const Ref<WheelEffect> marks = TyreMarks();
    if (!marks) return;
    // The angle arrives already clamped to the lock, so it reaches this limit exactly whenever the
    // turn is 30 degrees or more.
    const bool isAtFullLock = std::abs(wheelAngle) >= kFullLock;
    // Marks begin only at full lock and at half the top speed or more, so from 1.25 when maxSpeed
    // is 2.5. Once begun, slowing down does not end them; only leaving full lock does. The flag
    // keeps a long skid to one start and one stop.
    if (isAtFullLock && !isAngles && carInfo->CurrentSpeed() >= carInfo->maxSpeed / 2) {
        isAngles = true;
        marks->StartEffect();
    } else if (!isAtFullLock && isAngles) {
        isAngles = false;
        marks->StopEffect();
    }
}

void CarEntity::DirectionAligning() {
    for (const AxleInfo& axle : carInfo->axleInfos) {
        if (!axle.steer) continue;
        axle.rightWheel_trans->SetLocalEulerAngles({});
        axle.leftWheel_trans->SetLocalEulerAngles({});
    }
}

}  // namespace game
