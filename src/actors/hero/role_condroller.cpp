#include "actors/hero/role_condroller.h"

namespace game {

// UNBUILT
void RoleCondroller::Describe(Fields&) {}
void RoleCondroller::IUpdate() {}
void RoleCondroller::OnEnable() {}
void RoleCondroller::Start() {}
void RoleCondroller::OnDisable() {}

}  // namespace game
