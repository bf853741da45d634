#pragma once

#include <optional>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/maths.h"

/// The solid colliders that stay where they are: those under no `Mobile`, unless they have been moving all the time.
namespace engine::Scenery {

/// The surface of each that reaches into `bounds`, as three corners a triangle; `Cross(b - a, c - a)` points outward.
std::vector<std::vector<Vec3>> SurfacesIn(const Bounds& bounds);
/// The height of the highest top within `reach` above or below the point.
std::optional<float> FloorHeight(Vec3 point, float reach);

/// Raised with the part of the world where scenery has come or gone, at the latest during `FlushChanges`.
/// A listener may only take note.
Event<Bounds>& OnChanged();
void FlushChanges();

}  // namespace engine::Scenery
