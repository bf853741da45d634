#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// A soft dark spot on the ground under its object, which fades as that rises. Template shorthand: `shadow` (the
/// radius).
class BlobShadow : public Drawable {
public:
    BlobShadow() { sortingOrder = -1; }

    void Describe(Fields& fields) override;
    std::optional<Bounds> WorldBounds() const override;
    void Submit(DrawList& list) override;

    Vec2 radius{2.2f};  ///< Along its object's x and z.
    float opacity = 0.5f;
    float groundHeight = 0;

private:
    Mat4 Placement() const;
};

}  // namespace engine
