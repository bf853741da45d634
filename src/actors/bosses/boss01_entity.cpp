/*
 * Registers a boss and its info, which add nothing to their bases.
 */
#include "actors/bosses/boss01_entity.h"

namespace game {

REGISTER_COMPONENT(Boss01Info);
REGISTER_COMPONENT(Boss01Entity);

}  // namespace game
