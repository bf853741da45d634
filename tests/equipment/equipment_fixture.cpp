/*
 * Registers the MessageRecorder component in a single source file.
 */
#include "equipment/equipment_fixture.h"

namespace game {

REGISTER_COMPONENT(MessageRecorder);

}  // namespace game
