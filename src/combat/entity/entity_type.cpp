#include "combat/entity/entity_type.h"

namespace game {

REGISTER_COMPONENT(EntityType);

}  // namespace game
