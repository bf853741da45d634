/*
 * Binds badge objects to red point paths and shows or hides them through UpdateState.
 */
#include "progression/red_points/redpoint_component.h"

#include "progression/red_points/red_point_manager.h"

namespace game {

REGISTER_COMPONENT(RedpointComponent);
REGISTER_COMPONENT(RedPointsComponent);

void RedpointComponent::Describe(Fields& fields) { fields("redPointPath", redPointPath); }

void RedpointComponent::UpdateState(bool b) { Object()->SetActive(b); }

void RedpointComponent::Awake() { RedPointManager::Instance().Bind(redPointPath, this); }

void RedpointComponent::OnDestroy() {
    // With no manager left there is nothing to unbind.
    if (const Ref<RedPointManager> manager = RedPointManager::Existing()) manager->UnBind(redPointPath, this);
}

// Skips the base Awake, which would bind the raw pattern, {0} included, as a path.
void RedPointsComponent::Awake() { Object()->SetActive(false); }

void RedPointsComponent::SetBindPath(const std::string& str) {
    RedPointManager::Instance().Bind(Format(redPointPath, str), this);
}

}  // namespace game
