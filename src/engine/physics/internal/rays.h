#pragma once

#include "engine/physics/internal/proxy.h"
#include "engine/physics/physics.h"

namespace engine::physics {

/// Where the line from `from` to `to` enters one collider.
std::optional<RaycastHit> CastLine(Vec3 from, Vec3 to, const Proxy& proxy);

}  // namespace engine::physics
