#pragma once

#include <utility>

#include "engine/physics/collider.h"

namespace engine::physics {

/// Keeps track of which colliders touch, and tells their components when a touch begins, lasts and ends.
class Contacts {
public:
    /// Every touch involves one of the `movers`.
    void Update(PhysicsWorld& world, const std::vector<Proxy*>& movers);

private:
    enum Phase { kEnter, kStay, kExit };

    /// Holds no proxy: a callback may switch either collider off.
    struct Touch {
        std::pair<std::uint64_t, std::uint64_t> serials;
        bool trigger;
        Ref<Collider> first;
        Ref<Collider> second;
        Vec3 point;
        Vec3 normal;  ///< Towards the first.

        auto Key() const { return std::pair(serials, trigger); }
        bool StillApplies() const;
    };

    static std::vector<Touch> FindTouches(PhysicsWorld& world, const std::vector<Proxy*>& movers);
    static std::optional<Touch> Test(const Proxy& first, const Proxy& second);
    static void Announce(const Touch& touch, Phase phase);
    static void Tell(Ref<Collider> own, const Collision& collision, bool trigger, Phase phase);

    std::vector<Touch> touches;  ///< Sorted by key.
};

}  // namespace engine::physics
