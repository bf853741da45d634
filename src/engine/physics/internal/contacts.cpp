/*
 * Finds which colliders touch and tells their components what changed since the last update.
 * FindTouches tests the neighbours of each mover and sorts the touches by key, and Update compares
 * them with the stored list by binary search. Exits are announced first, then enters and stays.
 * Callbacks may switch off or destroy colliders midway, so touches are checked again just before
 * they are announced.
 */
#include "engine/physics/internal/contacts.h"

#include "engine/core/log.h"
#include "engine/physics/internal/physics_world.h"

namespace engine::physics {
namespace {

/// Solids this near count as touching, on top of a controller's skin.
constexpr float kContactGap = 0.05f;
// Must exceed the largest gap that counts as a touch, since the search adds only the mover's own
// skin. For a default controller that gap is 0.05 + 0.05 = 0.1.
constexpr float kSearchMargin = 0.25f;

// Both tables are indexed by Phase, so their order must match its values.
constexpr std::array kTriggerCalls{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
constexpr std::array kCollisionCalls{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                     &Component::OnCollisionExit};

/// A trigger notices solids; two solids notice each other if one is part of a rigid body.
bool CanTouch(const Proxy& a, const Proxy& b) {
    if (a.trigger && b.trigger) return false;
    return (a.trigger || b.trigger || a.body || b.body) && !a.Disregards(b);
}

/// The components of the collider's object, and of its body's if that is another.
std::vector<Ref<Component>> ListenersOf(const Collider& collider) {
    std::vector<Ref<Component>> listeners = collider.Object()->GetComponents<Component>();
    // A body on the collider's own object is left out here, or its components would be told twice.
    if (const Ref<RigidBody> body = collider.AttachedBody(); body && body->Object() != collider.Object()) {
        std::ranges::copy(body->Object()->GetComponents<Component>(), std::back_inserter(listeners));
    }
    return listeners;
}

}  // namespace

// The collider must still have the proxy that was tested: one with another serial is a different
// stay in the world.
bool Contacts::Touch::StillApplies() const {
    const auto isSame = [](const Ref<Collider>& collider, std::uint64_t serial) {
        return collider && collider->proxy && collider->proxy->serial == serial;
    };
    return isSame(first, serials.first) && isSame(second, serials.second);
}

void Contacts::Update(PhysicsWorld& world, const std::vector<Proxy*>& movers) {
    const std::vector<Touch> current = FindTouches(world, movers);
    const std::vector<Touch> previous = std::exchange(touches, {});
    const auto isAmong = [](const Touch& touch, const std::vector<Touch>& list) {
        return std::ranges::binary_search(list, touch.Key(), {}, &Touch::Key);
    };

    for (const Touch& touch : previous) {
        if (!isAmong(touch, current)) Announce(touch, kExit);
    }
    for (const Touch& touch : current) {
        const bool known = isAmong(touch, previous);
        const bool applies = touch.StillApplies();
        // A known touch that a callback has just ended is kept without a call, so that the next
        // update can announce its exit. A new one is dropped, so no exit comes without an enter.
        if (known || applies) touches.push_back(touch);
        if (applies) Announce(touch, known ? kStay : kEnter);
    }
}

std::vector<Contacts::Touch> Contacts::FindTouches(PhysicsWorld& world, const std::vector<Proxy*>& movers) {
    std::vector<Touch> found;
    for (const Proxy* mover : movers) {
        for (const Proxy* other : world.Within(Grown(mover->bounds, kSearchMargin + mover->skin))) {
            // Two movers would find each other twice, so the one with the lower serial reports the
            // pair: of 3 and 8, only 3 does. Equal serials are the mover meeting itself. This
            // relies on movers holding the other one too.
            const bool foundByOther = (other->body || other->controller) && other->serial <= mover->serial;
            if (foundByOther || !CanTouch(*mover, *other)) continue;
            // Ordering by serial gives a pair the same key in each update, whichever side found
            // it.
            const auto touch = mover->serial < other->serial ? Test(*mover, *other) : Test(*other, *mover);
            if (touch) found.push_back(*touch);
        }
    }
    std::ranges::sort(found, {}, &Touch::Key);
    return found;
}

std::optional<Contacts::Touch> Contacts::Test(const Proxy& first, const Proxy& second) {
    const bool trigger = first.trigger || second.trigger;
    const Gap gap = GapBetween(first.GetVolume(), second.GetVolume());
    // A trigger needs real contact. Controllers stop a skin's width short of solids, so without
    // the added skin they might never count as touching.
    if (gap.distance > (trigger ? 0 : kContactGap + std::max(first.skin, second.skin))) return std::nullopt;
    return Touch{{first.serial, second.serial}, trigger, first.collider, second.collider, FromBullet(gap.point),
                 FromBullet(gap.normal)};
}

void Contacts::Announce(const Touch& touch, Phase phase) {
    // If either collider is gone, neither side is told.
    if (!touch.first || !touch.second) return;
    Tell(touch.first, {touch.second, touch.point, touch.normal}, touch.trigger, phase);
    // The normal is flipped, as each side expects it to point away from the other.
    Tell(touch.second, {touch.first, touch.point, -touch.normal}, touch.trigger, phase);
}

void Contacts::Tell(Ref<Collider> own, const Collision& collision, bool trigger, Phase phase) {
    for (const Ref<Component>& listener : ListenersOf(*own)) {
        // Asked for each listener in turn, because an earlier callback may have switched the
        // object off.
        if (!listener->Object()->IsActive()) continue;
        Guard(trigger ? "trigger callback" : "collision callback", [&] {
            if (trigger) return ((*listener).*kTriggerCalls.at(phase))(*collision.collider);
            ((*listener).*kCollisionCalls.at(phase))(collision);
        });
    }
}

}  // namespace engine::physics
