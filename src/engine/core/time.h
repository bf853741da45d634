#pragma once

/// The clocks of the frame. The engine moves them; calendar time is in calendar.h.
namespace engine::Time {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kLongestFrame = 1.f / 3;

/// This frame's scaled seconds; inside a physics step, the step's.
float Delta();
float UnscaledDelta();
/// Scaled seconds since the engine started.
float Now();
float UnscaledNow();
int Frame();

/// Takes effect from the next frame. At 0 there are no physics steps.
void SetScale(float scale);
float Scale();

/// The state behind the functions above, for the engine itself.
struct Clocks {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    int frame = 0;
    float scale = 1;
    bool inPhysicsStep = false;
};
Clocks& EngineClocks();

}  // namespace engine::Time
