#pragma once

#include "engine/core/random.h"
#include "foundation/prelude.h"

namespace engine {
class Camera;
}

namespace game {

/// Jitters its camera's picture. Enabling it starts a shake, and it disables itself at the end.
class ShakeCamera : public Component {
public:
    void Describe(Fields& fields) override;
    /// A shake that is under way keeps its time and pace.
    void Shake(float level, float seconds, float jittersPerSecond);

    float shakeLevel = 3;
    float setShakeTime = 0.5f;
    float shakeFps = 45;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    bool isshakeCamera = false;
    float fps = 0;
    float shakeTime = 0;        ///< Seconds left.
    float frameTime = 0;        ///< Since the last jitter.
    float shakeDelta = 0.005f;  ///< As a share of the picture.
    Ref<Camera> selfCamera;
    RandomGenerator jitter;
};

}  // namespace game
