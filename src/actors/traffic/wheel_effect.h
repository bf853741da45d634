#pragma once

#include "foundation/prelude.h"

namespace game {

/// One tyre mark of the pool.
struct wheelEffect {
    bool isShow = false;  ///< In use.
    Ref<SceneObject> effectObj;
};

/// Lays tyre marks behind a car. Its children are the marks.
class WheelEffect : public Component {
public:
    /// A free mark, if there is one, begins to follow the car.
    void StartEffect();
    /// Leaves the mark where it is, for a second.
    void StopEffect();

    std::vector<Shared<wheelEffect>> wheelEffects;
    bool startEffect = false;
    Ref<SceneObject> car;
    Shared<wheelEffect> wheel;  ///< The mark that follows.

private:
    void Start() override;
    void FixedUpdate() override;

    void Follow();
};

}  // namespace game
