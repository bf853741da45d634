/*
 * Registers the part component and ties its link to the owning entity to the key "parent".
 */
#include "actors/enemies/boss_childer.h"

#include "combat/entity/base_entity.h"

namespace game {

REGISTER_COMPONENT(BossChilder);

void BossChilder::Describe(Fields& fields) { fields("parent", parent); }

}  // namespace game
