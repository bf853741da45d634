#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A component that moves in the frame's animation phase, after the tweens, while it is enabled.
class Animated : public Component {
public:
    void Describe(Fields& fields) override;

    bool unscaled = false;  ///< Runs on real time, so also at time scale 0.
    bool paused = false;

protected:
    void OnEnable() override;
    virtual void Animate(float seconds) = 0;

private:
    friend class AnimationSystem;
    bool listed = false;
};

}  // namespace engine
