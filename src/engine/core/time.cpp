/*
 * Keeps one set of clocks for the whole program, which the engine changes through `EngineClocks`
 * and everything else reads.
 */
#include "engine/core/time.h"

namespace engine::Time {
namespace {
Clocks clocks;
}

float Delta() { return clocks.inPhysicsStep ? kPhysicsStep : clocks.delta; }
float UnscaledDelta() { return clocks.unscaledDelta; }
float Now() { return static_cast<float>(clocks.now); }
float UnscaledNow() { return static_cast<float>(clocks.unscaledNow); }
int Frame() { return clocks.frame; }
// Negative scales, and NaN too, become 0.
void SetScale(float scale) { clocks.scale = scale > 0 ? scale : 0; }
float Scale() { return clocks.scale; }
Clocks& EngineClocks() { return clocks; }

}  // namespace engine::Time
