/*
 * Filters contact events by tag: an event from the engine goes to `Relay`, which asks whether the
 * other object's tag is admitted and only then calls the listeners.
 */
#include "combat/contacts/collider_detection.h"

#include "combat/entity/entity_type.h"

namespace game {

REGISTER_COMPONENT(ColliderDetection);

void ColliderDetection::Describe(Fields& fields) {
    fields("isTrigger", isTrigger);
    fields("targetTag", targetTag);
}

bool ColliderDetection::Admits(const std::string& otherTag, bool isWatchedKind) const {
    // The tag for all is tested apart from the kind, so with it a component set to triggers passes
    // on collisions too.
    return (isWatchedKind && Contains(targetTag, otherTag)) || Contains(targetTag, tag::kAll);
}

void ColliderDetection::Relay(const Event<const Collision&>& listeners, const Collision& collision) const {
    if (ColliderTarget(collision.collider->Tag())) listeners(collision);
}

void ColliderDetection::Relay(const Event<Collider&>& listeners, Collider& other) const {
    if (TriggerTarget(other.Tag())) listeners(other);
}

}  // namespace game
