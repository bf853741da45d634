#pragma once

#include "foundation/prelude.h"

namespace game {

/// Tells when the hero enters, stays in and leaves a range around a point or an object. It ignores a rolling hero.
class DetectionFindTask : public Component {
public:
    void StartDetection(float x, float y, float z, float dis);
    /// The hero counts as inside at the start.
    void StartDetection(Ref<SceneObject> target, float dis);
    void StopDetection() { isStartDetection = false; }
    /// The next test inside counts as entering.
    void SetFirstTrigger() { isTrigger = false; }

    bool IsReady() const { return isStartDetection; }
    Vec3 TargetPosition() const { return targetTrf ? targetTrf->Position() : targetVe3; }

    Action<> enterRange;
    Action<> exitRane;
    Action<> stayRane;
    bool isStartDetection = false;
    bool isTargetsMove = false;
    Ref<SceneObject> targetTrf;
    Vec3 targetVe3{};
    float triggerDis = 0;
    bool isTrigger = false;  ///< The hero was inside at the last test.

private:
    void Update() override;
};

}  // namespace game
