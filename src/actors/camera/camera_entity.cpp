#include "actors/camera/camera_entity.h"

namespace game {

// UNBUILT
void CameraEntity::Describe(Fields&) {}
void CameraEntity::Start() {}
void CameraEntity::OnDestroy() {}

}  // namespace game
