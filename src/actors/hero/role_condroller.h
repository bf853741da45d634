#pragma once

#include "foundation/update/update_able.h"

namespace engine {
class Joystick;
}

namespace game {

class CarEntity;
class PlayerEntity;
class WheelEffect;

/// Reads the level's joystick on every logic tick, for whichever of the hero's states is listening.
/// It sits beside the `GameManager`.
class RoleCondroller : public Component, public IUpdateAble {
public:
    void Describe(Fields& fields) override;
    void IUpdate() override;
    /// Lets the joystick start and stop a traffic car.
    void ChangeCarrier(Ref<CarEntity> car);

    Event<Vec3> playerMove;  ///< The hero's position after each step on foot.
    Ref<Joystick> joystick;
    Ref<PlayerEntity> playerEntity;
    Event<Vec3, float> joystickMove;  ///< The axes as (x, 0, y), and the thumb's distance from the middle.
    Ref<CarEntity> carEntity;
    Ref<WheelEffect> wheelEffect;
    Action<> backCarAction;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnCarrierStart();
    void OnCarrierEnd();
};

}  // namespace game
