#pragma once

#include "foundation/prelude.h"

namespace game {

/// Calls back when the hero leaves the range around a point, and when it comes back.
class ConvoyTaskCom : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(float distance, Vec3 point, bool itself, bool guide);
    void Init(float distance, bool itself, bool guide) { Init(distance, pos, itself, guide); }

    Ref<SceneObject> targetPos;  ///< The hero.
    float Distance = 0;
    Vec3 pos{};
    bool isItself = false;  ///< The range lies around its own object instead of `pos`.
    Event<> enterTriggerDistance;
    Event<> exceedTriggerDistance;
    bool isTrigger = false;  ///< The hero has been seen outside.
    bool isGuide = false;    ///< Coming back is announced too.

private:
    void Start() override;
    void Update() override;
};

}  // namespace game
