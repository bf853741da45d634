#pragma once

#include <vector>

#include "engine/render/effects/ribbon_renderer.h"

namespace engine {

/// A band through a list of points. Template shorthand: `line`.
class LineRenderer : public RibbonRenderer {
public:
    void Describe(Fields& fields) override;
    std::optional<Bounds> WorldBounds() const override { return BoundsOf(Knots()); }
    void Submit(DrawList& list) override { SubmitRibbon(list, Knots()); }

    std::vector<Vec3> positions;
    bool worldSpace = true;  ///< Otherwise the positions move with its object.

private:
    std::vector<Knot> Knots() const;
};

}  // namespace engine
