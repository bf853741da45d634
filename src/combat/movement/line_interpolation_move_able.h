#pragma once

#include "foundation/update/interpolation_update_action.h"

namespace game {

/// Moves its object in a straight line, on logic ticks.
class LineInterpolationMoveAble : public Component, public ITimeScaleAble {
public:
    void Describe(Fields& fields) override;

    void MoveTo(Vec3 target, Action<> complete = {});
    /// Without completing.
    void StopMove() { m_moveAble->StopUpdate(false); }

    float TimeScale() const override { return m_moveAble->TimeScale(); }
    void SetTimeScale(float scale) override { m_moveAble->SetTimeScale(scale); }

    float speed = 0;  ///< Seconds, or units a second, as `speedType` says.
    SpeedType speedType = SpeedType::TimeLength;

private:
    void Awake() override;
    void OnDestroy() override { StopMove(); }

    Shared<LineInterpolationUpdateAction> m_moveAble = MakeShared<LineInterpolationUpdateAction>();
};

}  // namespace game
