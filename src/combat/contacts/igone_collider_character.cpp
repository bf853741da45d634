/*
 * At start, tells its own controller to ignore each other one found in the scenes, skipping
 * itself, so the object has to carry a `CharacterController`.
 */
#include "combat/contacts/igone_collider_character.h"

#include "engine/physics/character_controller.h"
#include "engine/scene/scenes.h"

namespace game {

REGISTER_COMPONENT(IgoneColliderCharacter);

void IgoneColliderCharacter::Start() {
    characterController = GetComponent<CharacterController>();
    for (const Ref<CharacterController>& other : Scenes::FindComponents<CharacterController>()) {
        if (other != characterController) characterController->IgnoreCollision(*other);
    }
}

}  // namespace game
