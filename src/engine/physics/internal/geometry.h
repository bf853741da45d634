#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <optional>
#include <vector>

#include "engine/core/maths.h"

// In single precision, the distance from a person to a street-sized box is off by more than a controller's skin.
static_assert(sizeof(btScalar) == sizeof(double), "link Bullet's double-precision build");

namespace engine::physics {

/// No shape is thinner than this.
inline constexpr float kLeastExtent = 1e-3f;

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline Quat FromBullet(const btQuaternion& q) { return {float(q.w()), float(q.x()), float(q.y()), float(q.z())}; }

inline Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }
inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }

/// A convex shape at a place in the world.
struct Volume {
    const btConvexShape* shape;
    btTransform placement;

    Bounds WorldBounds() const;
};

/// How one volume stands to another.
struct Gap {
    double distance;   ///< Negative when they overlap.
    btVector3 normal;  ///< From the other volume towards this one.
    btVector3 point;   ///< On the other volume.
};

Gap GapBetween(const Volume& volume, const Volume& other);

/// Where a moving shape first touches another: the share of its motion, and the gap there.
struct Impact {
    double fraction;  ///< Of the motion.
    Gap gap;
};

/// Where a moving volume first comes within `skin` of another. One that is already that near is free to leave.
std::optional<Impact> Sweep(Volume volume, const btVector3& motion, const Volume& other, double skin);

/// The surface as three corners a triangle, wound so that `Cross(b - a, c - a)` points outward.
std::vector<Vec3> Triangulate(const Volume& volume);

}  // namespace engine::physics
