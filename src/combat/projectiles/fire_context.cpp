/*
 * Tracks a volley's bullets without duplicates, and drops the list of enemies along with the last
 * bullet.
 */
#include "combat/projectiles/fire_context.h"

namespace game {

void FireContext::AddHandle(Ref<FlyHandle> handle) {
    if (!Contains(m_list, handle)) m_list.push_back(handle);
}

void FireContext::Remove(Ref<FlyHandle> handle) {
    RemoveFirst(m_list, handle);
    if (m_list.empty()) Clear();
}

void FireContext::Clear() {
    m_list.clear();
    // From here on `AddToEjectioneds` records nothing until the list is created again.
    ejectioneds.reset();
}

void FireContext::AddToEjectioneds(Ref<BaseEntity> entity) {
    if (ejectioneds && !Contains(*ejectioneds, entity)) ejectioneds->push_back(entity);
}

}  // namespace game
