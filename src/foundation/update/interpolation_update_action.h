#pragma once

#include "foundation/update/update_able.h"

namespace game {

/// Whether an interpolation's speed value is a duration in seconds or a speed in units per second.
NAMED_ENUM(SpeedType, TimeLength, Speed);

/// Moves a point from a start to an end, one step per tick, between `StartUpdate` and its completion.
class InterpolationUpdateAction : public SharedObject, public IFlyingObjectUpdateAction {
public:
    InterpolationUpdateAction() = default;
    InterpolationUpdateAction(Vec3 start, Vec3 end, SpeedType speedType, float speed, UpdateType updateType);

    /// Asked for the render list, it runs on the physics list.
    void Set(Vec3 start, Vec3 end, SpeedType speedType, float speed, UpdateType updateType,
             Action<> complete = nullptr);
    /// Hears the position and the progress at every tick, from progress 0 to the first tick at 1 or more.
    void SetUpdateAction(Action<Vec3, float> callback) { update = std::move(callback); }

    void StartUpdate(bool reset) override;
    void StopUpdate() override { StopUpdate(false); }
    void StopUpdate(bool callComplete);
    void IUpdate() override;
    /// Completes if the end has been reached, and otherwise moves the progress on by one tick.
    void ProgressGoNext();

    float Progress() const { return currentProgress; }
    float TimeScale() const override { return timeScale; }
    void SetTimeScale(float scale) override { timeScale = scale; }

    Vec3 start;
    Vec3 end;
    Vec3 current;
    Action<> complete;

protected:
    /// Works out `current` from the progress.
    virtual void UpdateCurrentPosition() = 0;

private:
    float stepSpeed = 0;  ///< Progress per tick; infinite for a move of no length.
    float currentProgress = 0;
    float timeScale = 1;
    UpdateType updateType = UpdateType::Fixed;
    Action<Vec3, float> update;
};

/// An interpolation along a straight line.
class LineInterpolationUpdateAction : public InterpolationUpdateAction {
public:
    using InterpolationUpdateAction::InterpolationUpdateAction;

protected:
    void UpdateCurrentPosition() override;
};

/// An interpolation along an arc about the line's middle plus an offset. An offset downward makes the arc rise.
class SlerpInterpolationUpdateAction : public InterpolationUpdateAction {
public:
    SlerpInterpolationUpdateAction(Vec3 start, Vec3 end, SpeedType speedType, float speed, Vec3 slerpCenterOffset,
                                   UpdateType updateType);

protected:
    void UpdateCurrentPosition() override;

private:
    Vec3 slerpCenter;
    Vec3 riseRelCenter;
    Vec3 setRelCenter;
};

}  // namespace game
