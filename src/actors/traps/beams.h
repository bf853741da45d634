#pragma once

#include "engine/animation/tween.h"
#include "foundation/prelude.h"

namespace game {

/// Grows laser beams to their full size, or shrinks them to nothing.
inline void SwitchBeams(const std::vector<Ref<SceneObject>>& beams, bool on) {
    constexpr float kSeconds = 0.25f;
    for (const Ref<SceneObject>& beam : beams) Tweens::Scale(beam, on ? 1.f : 0.f, kSeconds).SetEase(Ease::Linear);
}

}  // namespace game
