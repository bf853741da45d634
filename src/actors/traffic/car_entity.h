#pragma once

#include "combat/entity/base_entity.h"
#include "foundation/time/time_manager.h"

namespace engine {
class Material;
class RigidBody;
}  // namespace engine

namespace game {

class CarAIMoveCom;
class CarInfo;

/// A car of the street traffic: parked, driving its loop, or wrecked. Its touch is deadly in each of these.
class CarEntity : public BaseEntity, public IBaseEntity {
public:
    Ref<BaseEntity> baseEntity() override { return this; }
    void OnCollisionEnter(const Collision& collision) override;

    // The controls, for a driver
    void OpenLight();
    void HideLight();
    void AddSpeedStart();
    void AddSpeedFinish();
    void BackCarStart();
    void BackCarFinish();
    void RoleControl(float _angle, float X, float Y);
    /// Turns towards that yaw, with the wheels and the tyre marks to match.
    void Direction(float steer);
    /// Sets the steered wheels straight.
    void DirectionAligning();
    void TravelDetection() {}

    Ref<CarInfo> carInfo;
    Ref<PlayerAnimator> playerAnimator;
    Ref<CarAIMoveCom> carAIMoveCom;
    std::vector<Ref<SceneObject>> carEffects;  ///< The boost, the reversing, the exhaust and the lights.
    Ref<SceneObject> effects;
    Ref<SceneObject> carObject;
    Ref<SceneObject> carScrapObject;
    Ref<SceneObject> boxCollider;
    bool isBackCar = false;
    bool isAddSpeed = false;
    bool effectShow = false;
    bool isTrigger = false;  ///< Its button is on offer.
    bool isAngles = false;   ///< Tyre marks are being laid.
    float angle = 0;         ///< The last yaw that it was steered to.

    // The driver's joystick
    bool StartMove = false;
    bool startMove = false;
    bool EndMove = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void RegisterStates();
    void Park();
    void WreckIfSpent();
    void ShowWreck(bool isWreck);
    void OfferButton(bool offer);
    void SetBoxHeight(float y);

    void TakeLights();
    void StepLights(float change);
    void LayTyreMarks(float wheelAngle);

    Ref<RigidBody> _rigidbody;
    TimeManager time_1;  ///< Fades the lights.
    TimeManager time_2;
    Shared<Material> r_s_g, l_s_g;  ///< The beams on the road.
    Shared<Material> r_g, l_g;      ///< The lamps.
    float _index = 0;               ///< The lights' step, from 0 to 3.
    float addSpeedTime = 0;
    float time = 0;
    int index = 0;
};

}  // namespace game
