/*
 * Shifts the camera's viewport at random for a set time. OnEnable copies time and pace into the
 * running shake, Update counts it down, and OnDisable puts the picture back.
 */
#include "actors/camera/shake_camera.h"

#include "engine/render/camera.h"

namespace game {

REGISTER_COMPONENT(ShakeCamera);

namespace {

// Brings the first jitter forward: at 8 a second it is due after 0.095 s, not 0.125 s.
constexpr float kHeadStart = 0.03f;

}  // namespace

void ShakeCamera::Describe(Fields& fields) {
    fields("shakeLevel", shakeLevel);
    fields("setShakeTime", setShakeTime);
    fields("shakeFps", shakeFps);
}

void ShakeCamera::Shake(float level, float seconds, float jittersPerSecond) {
    shakeLevel = level;
    setShakeTime = seconds;
    shakeFps = jittersPerSecond;
    SetEnabled(true);
}

void ShakeCamera::OnEnable() {
    isshakeCamera = true;
    selfCamera = GetComponent<Camera>();
    shakeTime = setShakeTime;
    fps = shakeFps;
    frameTime = kHeadStart;
}

void ShakeCamera::Update() {
    if (!isshakeCamera) return;

    shakeTime -= Time::Delta();
    if (shakeTime <= 0) return SetEnabled(false);
    frameTime += Time::Delta();
    if (frameTime <= 1 / fps) return;

    frameTime = 0;
    const Vec2 roll{jitter.Value(), jitter.Value()};
    // At level 2, rolls from 0 to 1 become -1 to 1, which centres the shake; times 0.005 that is
    // half a percent of the picture.
    selfCamera->viewportOffset = shakeDelta * (shakeLevel * roll - 1.f);
}

void ShakeCamera::OnDisable() {
    isshakeCamera = false;
    selfCamera->viewportOffset = {};
}

}  // namespace game
