#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace engine {

/// A placement in the plane: what is left of an object's when depth is ignored.
struct FlatTransform {
    /// From the object's space to its parent's.
    static FlatTransform Local(const SceneObject& object);
    static FlatTransform ToAncestor(const SceneObject& object, const SceneObject& ancestor);
    /// To screen pixels, through the object's root canvas; without one, to the space of the scene.
    static FlatTransform ToScreen(const SceneObject& object);

    Vec2 Apply(Vec2 point) const { return origin + right * point.x + up * point.y; }
    /// Nothing if it has been scaled flat.
    std::optional<Vec2> Unapply(Vec2 point) const;
    Rect BoxAround(const Rect& rect) const;
    /// `inner` first, then this.
    FlatTransform operator*(const FlatTransform& inner) const;
    Mat4 Matrix() const;

    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin{0, 0};
};

inline Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
inline bool HasArea(const Rect& rect) { return rect.min.x < rect.max.x && rect.min.y < rect.max.y; }

}  // namespace engine
