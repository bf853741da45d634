/*
 * Turns contact callbacks into events that others can subscribe to. Each callback hands its own
 * event to `Relay`, which puts the other object's tag to `ColliderTarget` or `TriggerTarget`. Both
 * end in `Admits`, which is told whether the contact is of the kind that `isTrigger` selects.
 */
#pragma once

#include "engine/physics/collider.h"
#include "foundation/prelude.h"

namespace game {

/// Passes on its object's triggers, or else its collisions, with objects of certain tags. "All" passes on everything.
class ColliderDetection : public Component {
public:
    void Describe(Fields& fields) override;

    // With `isTrigger` true a collision is not the watched kind, so a listed tag lets triggers
    // through but not collisions.
    bool ColliderTarget(const std::string& tag) const { return Admits(tag, !isTrigger); }
    bool TriggerTarget(const std::string& tag) const { return Admits(tag, isTrigger); }

    void OnCollisionEnter(const Collision& collision) override { Relay(CollisionEnter, collision); }
    void OnCollisionExit(const Collision& collision) override { Relay(CollisionExit, collision); }
    void OnCollisionStay(const Collision& collision) override { Relay(CollisionStay, collision); }
    void OnTriggerEnter(Collider& other) override { Relay(TriggerEnter, other); }
    void OnTriggerExit(Collider& other) override { Relay(TriggerExit, other); }
    void OnTriggerStay(Collider& other) override { Relay(TriggerStay, other); }

    bool isTrigger = true;
    Event<const Collision&> CollisionEnter, CollisionExit, CollisionStay;
    Event<Collider&> TriggerEnter, TriggerExit, TriggerStay;
    // Left empty, it admits nothing, since even the tag for all has to be listed.
    std::vector<std::string> targetTag;

private:
    bool Admits(const std::string& otherTag, bool isWatchedKind) const;
    void Relay(const Event<const Collision&>& listeners, const Collision& collision) const;
    void Relay(const Event<Collider&>& listeners, Collider& other) const;
};

}  // namespace game
