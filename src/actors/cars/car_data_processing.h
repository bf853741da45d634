#pragma once

#include <limits>

#include "actors/cars/car_config.h"
#include "foundation/update/update_able.h"

namespace engine {
class RigidBody;
}

namespace game {

class FXHandle;

/// A pair of wheels. Each rolls about its own z axis.
struct AxleInfo {
    void Describe(Fields& fields);

    Ref<SceneObject> rightWheel_trans;
    Ref<SceneObject> leftWheel_trans;
    bool steer = false;
};

/// Drives the hero's car or a boss car along +z. Once per logic tick it turns accelerator, brake and steering into the
/// velocity of a rigid body. The hero's car also rams.
class CarDataProcessing : public Component, public IUpdateAble {
public:
    static constexpr float kMaxAccelerograph = 2;

    void Describe(Fields& fields) override;

    /// Starts from rest with that tuning. The boost and the steering stay as they are.
    void RegistCarInfo(Shared<CarConfig> carConfig, bool moves);

    float GetSpeed() const { return speed + speedAdd; }
    float GetBaseSpeed() const { return speed; }
    float GetAddSpeed() const { return speedAdd; }
    void SetBaseSpeed(float value) { speed = value; }
    void AddSpeedAdd(float amount);
    float Accelerograph() const { return accelerograph; }
    void SetAccelerograph(float value) { accelerograph = Clamp(value, 0, kMaxAccelerograph); }
    void SetBraking(bool held);
    /// It rolls to a halt, or stops dead. `callBack` runs once, when the base speed next falls to zero.
    void StopMove(bool isQuick, Action<> callBack);

    void UpdateDirection(Vec3 ve);
    /// It then straightens by itself.
    void StopDirection() { isDir = false; }
    void PlayWheelTrace(float time);
    /// Ends whatever it is playing, for a car that is put away.
    void StopEffects();

    void IUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    Vec3 direction{};
    bool isMove = false;  ///< Without it the speeds change but the car stays where it is.
    Shared<CarConfig> carInitConfig;
    bool isAcce = false;
    Ref<RigidBody> characterController;
    float speed = 0;
    float speedAdd = 0;            ///< A boost, which fades by itself.
    float resistance = 1;          ///< Taken from the accelerator value.
    float speedAddResistance = 1;  ///< How fast a boost fades.
    float loosenAcceDecline = 0;   ///< Drop of the released accelerator per logic tick.
    bool breakMiniSpeed = false;   ///< It is being stopped.
    std::vector<AxleInfo> axleInfos;
    std::vector<Ref<SceneObject>> weelEffectTtarget;  ///< Where tyre traces start.

private:
    void OnEnable() override;
    void OnDisable() override;

    bool CanSlowDown() const;
    void UpdateBraking();
    void UpdateAccelerator();
    void Straighten();
    void UpdateBaseSpeed();
    void Move();
    void TurnWheels(float angle);

    Shared<FXHandle> Play(int effect, Ref<SceneObject> at) const;
    void ShowSpeedUp(bool show);
    void ShowBraking(bool show);
    void StartWheelTrace();
    void StopWheelTrace();

    bool isPressAcce = false;
    std::vector<CarConfig::carEffect> effectPlayInfos;
    bool isDir = false;
    float accelerograph = 0;
    bool isBraing = false;
    bool isPressBraing = false;
    float braking = 0;
    Action<> speedClear;
    Shared<FXHandle> speedUp;
    Shared<FXHandle> brakingFX;
    std::vector<Shared<FXHandle>> fXHandles;
    bool isPlayWheelTrace = false;
    float wheelAngle = 0;
    float m_lastHitTime = std::numeric_limits<float>::lowest();
};

}  // namespace game
