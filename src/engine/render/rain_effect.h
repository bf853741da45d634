#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Streaks of rain, or with a short length snow, across the picture of the camera that it is on.
class RainEffect : public Drawable {
public:
    RainEffect();

    void Describe(Fields& fields) override;
    bool DrawsIn(const View& view) const override;
    void Submit(DrawList& list) override;

    int drops = 140;
    Color color = Color::Hex(0xC8D6FF, 0.35f);
    // In screen heights.
    float speed = 1.6f;
    float length = 0.05f;
    float width = 0.0016f;
    float slant = 0.18f;
};

}  // namespace engine
