#pragma once

#include <vector>

#include "engine/render/effects/ribbon_renderer.h"

namespace engine {

/// A band along the way that its object has just come; it starts at the object. Template shorthand: `trail`.
class TrailRenderer : public RibbonRenderer {
public:
    void Describe(Fields& fields) override;
    std::optional<Bounds> WorldBounds() const override { return BoundsOf(Knots()); }
    void Submit(DrawList& list) override { SubmitRibbon(list, Knots()); }

    /// It is also cleared when it is disabled, and when its object leaps far.
    void Clear() { marks.clear(); }

    float time = 0.2f;         ///< Seconds until a place has faded.
    float minDistance = 1.5f;  ///< Between two corners.
    bool emitting = true;

protected:
    void OnDisable() override;

private:
    /// A point that the trail passed, and its age.
    struct Mark {
        Vec3 position;
        float age;
    };

    void LateUpdate() override;
    std::vector<Knot> Knots() const;

    std::vector<Mark> marks;  ///< The newest first.
};

}  // namespace engine
