/*
 * Moves a point from a start to an end by an equal share of the way at each tick. `Set` comes
 * before `StartUpdate`, because it chooses the update list and works out the share from that
 * list's tick length. A tick places the point, reports it to the callback, and then completes or
 * advances. The subclasses supply only the path: a line or an arc.
 */
#include "foundation/update/interpolation_update_action.h"

#include "foundation/update/update_manager.h"

namespace game {

InterpolationUpdateAction::InterpolationUpdateAction(Vec3 start, Vec3 end, SpeedType speedType, float speed,
                                                     UpdateType updateType) {
    Set(start, end, speedType, speed, updateType);
}

void InterpolationUpdateAction::Set(Vec3 from, Vec3 to, SpeedType speedType, float speed, UpdateType list,
                                    Action<> onComplete) {
    timeScale = 1;
    currentProgress = 0;
    current = start = from;
    end = to;
    complete = std::move(onComplete);
    // The step is a constant per tick, so it needs a list whose ticks are all equally long.
    updateType = list == UpdateType::Render ? UpdateType::Fixed : list;
    if (speedType != SpeedType::TimeLength && speedType != SpeedType::Speed) return;

    const float tick = updateType == UpdateType::Fixed ? Time::kPhysicsStep : UpdateManager::LogicFrameTime;
    // With a tick of 0.02 s, 10 units at speed 5 take 2 s, or 100 ticks, so the step is 0.01.
    const float duration = speedType == SpeedType::TimeLength ? speed : Distance(start, end) / speed;
    stepSpeed = 1 / (duration / tick);
}

void InterpolationUpdateAction::StartUpdate(bool reset) {
    if (reset) currentProgress = 0;
    UpdateManager::RegistUpdate(this, updateType);
}

void InterpolationUpdateAction::StopUpdate(bool callComplete) {
    const auto pin = Pin();  // The list may be its last owner.
    UpdateManager::UnRegisUpdate(this, updateType);
    // Called after leaving the list, so that a `StartUpdate` made in the callback is not undone.
    if (callComplete) complete();
}

void InterpolationUpdateAction::IUpdate() {
    const auto pin = Pin();
    UpdateCurrentPosition();
    update(current, currentProgress);
    ProgressGoNext();
}

void InterpolationUpdateAction::ProgressGoNext() {
    // Tested after the report, so the end is reported before completion. A step of 0.3 reports 0,
    // 0.3, 0.6, 0.9 and 1.2, then completes.
    if (currentProgress >= 1) {
        StopUpdate(true);
    } else if (timeScale != 0) {  // An infinite step times 0 would be no number.
        currentProgress += stepSpeed * timeScale;
    }
}

void LineInterpolationUpdateAction::UpdateCurrentPosition() { current = Lerp(start, end, Progress()); }

// The two arms run from the centre to the ends. From (0,0,0) to (10,0,0) with offset (0,-5,0), the
// centre is (5,-5,0) and the arms are (-5,5,0) and (5,5,0), so the arc passes above the line.
SlerpInterpolationUpdateAction::SlerpInterpolationUpdateAction(Vec3 start, Vec3 end, SpeedType speedType, float speed,
                                                               Vec3 slerpCenterOffset, UpdateType updateType)
    : InterpolationUpdateAction(start, end, speedType, speed, updateType),
      slerpCenter((start + end) * 0.5f + slerpCenterOffset),
      riseRelCenter(start - slerpCenter),
      setRelCenter(end - slerpCenter) {}

void SlerpInterpolationUpdateAction::UpdateCurrentPosition() {
    // The last tick may be past 1; the clamp ends the arc exactly at its end.
    current = slerpCenter + Slerp(riseRelCenter, setRelCenter, Clamp01(Progress()));
}

}  // namespace game
