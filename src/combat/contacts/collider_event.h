#pragma once

#include "foundation/prelude.h"

namespace game {

/// Remembers that the hero has touched its object, for the damage area that reads and clears `hit`.
class ColliderEvent : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override { Note(other); }
    void OnTriggerStay(Collider& other) override { Note(other); }

    Ref<SceneObject> hit;

private:
    void Note(const Collider& other);
};

}  // namespace game
