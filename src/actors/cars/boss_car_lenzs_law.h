#pragma once

#include "foundation/prelude.h"
#include "foundation/update/update_able.h"

namespace game {

class CarDataProcessing;

/// The rubber band that keeps a boss car just ahead of the hero. Every so often it chooses a speed by its lead.
class BossCarLenzsLaw : public Component, public IUpdateAble {
public:
    void Describe(Fields& fields) override;

    void StartLenzs(Ref<CarDataProcessing> car);
    void StopLenzs();
    void IUpdate() override;

    float m_displayDis = 0;  ///< Its lead at the last choice.
    float minSpeed = 150;    ///< Unless it stops.
    // The leads from which it stops, slows down, and runs a little faster
    float stopDistance = 150;
    float farDistance = 80;
    float nearDistance = 30;
    float transcendP = 0.5f;  ///< The share by which it is faster than the hero when it is nearer than that.
    // Ranges, as (least, most)
    Vec2 farSlowP{};
    Vec2 nearAddSpeedP{};
    Vec2 speedDuration{};

    // A template may set these, but the game does not read them
    Vec2 lawDuration{};
    Vec2 lawSpeed{};

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopLenzs(); }

    float ShareOfHeroSpeed(float lead) const;

    Ref<CarDataProcessing> m_targetCar;
    Ref<CarDataProcessing> m_selfCar;
    float m_curSpeedTime = 0;
    float m_curSpeed = 0;
};

}  // namespace game
