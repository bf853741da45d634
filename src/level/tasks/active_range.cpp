/*
 * Switches its own object on or off by testing where a watched object stands. Setting a target
 * registers for updates and clearing it unregisters; Start picks the main camera.
 */
#include "level/tasks/active_range.h"

#include "engine/render/camera.h"
#include "foundation/update/update_manager.h"

namespace game {

REGISTER_COMPONENT(ActiveRange);

void ActiveRange::Describe(Fields& fields) {
    fields("XWidth", XWidth);
    fields("ZWidth", ZWidth);
    fields("Center", Center);
}

void ActiveRange::Start() { SetTargetGameobjtct(Camera::Main()->Object()); }

void ActiveRange::OnDestroy() {
    if (UpdateManager::Existing()) StopUpadte();
}

void ActiveRange::SetTargetGameobjtct(Ref<SceneObject> value) {
    target = value;
    target ? StartUpdate() : StopUpadte();
}

void ActiveRange::StartUpdate() { UpdateManager::Regist(this); }

void ActiveRange::StopUpadte() { UpdateManager::UnRegist(this); }

bool ActiveRange::IsInRange(Ref<SceneObject> go) const {
    const Vec3 offset = go->Position() - (Object()->Position() + Center);
    // The widths are full extents: an XWidth of 10 accepts offsets from -5 to 5, both included.
    return std::abs(offset.x) <= XWidth / 2 && std::abs(offset.z) <= ZWidth / 2;
}

void ActiveRange::IUpdate() {
    if (!target) return StopUpadte();
    // Going inactive does not unregister, so a later update can switch the object on again.
    Object()->SetActive(IsInRange(target));
}

}  // namespace game
