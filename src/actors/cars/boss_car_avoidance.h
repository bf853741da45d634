#pragma once

#include "foundation/prelude.h"
#include "foundation/update/update_able.h"

namespace game {

class CarDataProcessing;

/// Steers a boss car aside for as long as something lies in a box ahead of it.
class BossCarAvoidance : public Component, public IUpdateAble {
public:
    void Describe(Fields& fields) override;
    void IUpdate() override;

    Ref<CarDataProcessing> m_carMoveAble;
    Vec3 forward{0, 0, 1};   ///< From the car to the middle of the box.
    Vec3 ranage{};           ///< Half the box.
    float rotaDuration = 0;  ///< Not read.
    // From these places outwards it turns back to the middle of the road.
    float leftMinX = 45;
    float rightMaxX = 75;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsWayBlocked() const;
    Vec3 ChooseTurn() const;

    Vec3 m_turnDirction{};  ///< Zero while it is not turning.
    int m_updateFrame = 0;
};

}  // namespace game
