#include "engine/physics/internal/rays.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine::physics {

std::optional<RaycastHit> CastLine(Vec3 from, Vec3 to, const Proxy& proxy) {
    // A swept point gives the exact normal of a face, which Bullet's own ray test only approaches.
    static const btSphereShape point(0);
    const btVector3 way = ToBullet(to) - ToBullet(from);
    const std::optional<Impact> impact = Sweep({&point, ToBullet(from, {})}, way, proxy.GetVolume(), 0);
    if (!impact || impact->fraction == 0) return std::nullopt;
    return RaycastHit{proxy.collider, FromBullet(ToBullet(from) + way * impact->fraction),
                      FromBullet(impact->gap.normal), float(way.length() * impact->fraction)};
}

}  // namespace engine::physics
