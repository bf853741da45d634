/*
 * Records the latest player-tagged object in contact, by collision or trigger; other tags leave
 * `hit` as it was.
 */
#include "combat/contacts/collider_event.h"

#include "combat/entity/entity_type.h"
#include "engine/physics/collider.h"

namespace game {

REGISTER_COMPONENT(ColliderEvent);

void ColliderEvent::OnCollisionEnter(const Collision& collision) { Note(*collision.collider); }

void ColliderEvent::Note(const Collider& other) {
    if (other.Tag() == tag::kPlayer) hit = other.Object();
}

}  // namespace game
