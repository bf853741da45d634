#pragma once

#include <span>

#include "engine/core/curve.h"
#include "engine/render/effects/effect_renderer.h"

namespace engine {

/// What lines and trails share: a band through some points.
class RibbonRenderer : public EffectRenderer {
public:
    void Describe(Fields& fields) override;

    float width = 1;  ///< In world units.
    Color color = kWhite;
    float softness = 0;  ///< How far it fades towards its edges.
    float core = 0;      ///< How far it whitens towards its middle.
    bool flat = false;   ///< Lies level instead of facing the camera.
    // Factors from its start (0) to its end (1).
    Curve grow{1};
    Curve fade{1};

protected:
    /// A point of the ribbon and how far along it lies.
    struct Knot {
        Vec3 position;
        float along;
    };

    Bounds BoundsOf(std::span<const Knot> knots) const;
    void SubmitRibbon(DrawList& list, std::span<const Knot> knots) const;
};

}  // namespace engine
