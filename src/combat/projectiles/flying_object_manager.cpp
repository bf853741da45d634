/*
 * Takes projectiles from the object pool, launches them and keeps a static list of the handles in
 * use, through which a pause or a mass recovery reaches them. FlyObject places the object,
 * connects it with its handle and starts it. The callback that it puts on OnRecovery later returns
 * the object to the pool and drops the handle from the list.
 */
#include "combat/projectiles/flying_object_manager.h"

#include "combat/projectiles/flying_object.h"
#include "foundation/assets/prefab_shotp.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/events/event_center.h"
#include "foundation/pools/object_pool.h"
#include "foundation/tables/content_manager.h"
#include "level/control/game_manager.h"

namespace game {

namespace {

// A name without a table row is logged and gives null, which GetObject passes on to the pool.
Ref<SceneObject> TemplateNamed(const std::string& name) {
    if (const Shared<PrefabShotp> row = ContentManager::Instance().dicPrefabShotp.ValueOr(name)) {
        return ResMgr::LoadAsset<SceneObject>(row->strPath);
    }
    Log::Error("特效是否已经加入FXShotp.txt:" + name);
    return nullptr;
}

void Place(SceneObject& object, FlyHandle& handle) {
    object.SetActive(true);
    object.SetEulerAngles(handle.Angle);
    object.SetPosition(handle.StartPosition);
    object.SetParent(ObjectPool::Instance().Object());
    // Read back from the object once it has its new parent, not copied from StartPosition.
    handle.StartFlyPosition = object.Position();
}

void ReturnOnRecovery(FlyHandle& handle, const std::string& name) {
    // Drops callbacks of an earlier launch, so that a reused handle does not give its projectile
    // back twice.
    handle.OnRecovery.Clear();
    // The launch is captured as a Ref because the handle owns this callback; a Shared would make
    // it keep itself alive.
    handle.OnRecovery += [name, launch = Ref(handle)](Ref<FlyingObject> flight) {
        FlyingObjectManager::SetObject(name, flight);
        if (flight) flight->Object()->SetParent(ObjectPool::Instance().Object());
        FlyingObjectManager::RemoveHandle(*launch);
    };
}

}  // namespace

Ref<SceneObject> FlyingObjectManager::FlyObject(const std::string& name, Shared<FlyHandle> flyHandle) {
    SetListener();
    const Ref<FlyingObject> flight = GetObject(name);
    Place(*flight->Object(), *flyHandle);
    const Ref<GameManager> level = GameManager::Instance();
    // Set in both directions, since a pooled component may still carry the scale of its last
    // flight. Without a level it counts as not paused.
    flight->PausingThis(level && level->IsThisPausing());
    // The event is emptied before it runs, so launching the same handle again does not repeat
    // these callbacks.
    Guard("projectile creation", [&] { std::exchange(flyHandle->OnCreate, {})(flight); });

    // All of this has to precede StartFly, because a flight can end inside that call and its
    // recovery needs the callback and the list entry. Listing it afterwards would leave an ended
    // flight in the list.
    flyHandle->SetFlyingObject(flight);
    flyHandle->SetLengthTimer();
    ReturnOnRecovery(*flyHandle, name);
    if (!Contains(m_allHandles, flyHandle)) m_allHandles.push_back(flyHandle);
    try {
        flight->StartFly(flyHandle);
    } catch (...) {
        // A failed start still sends the projectile back through the recovery callback before the
        // error goes to the caller.
        flyHandle->Recover(true);
        throw;
    }
    return flight->Object();
}

Ref<FlyingObject> FlyingObjectManager::GetObject(const std::string& type) {
    const Ref<SceneObject> object = ObjectPool::Instance().GetObject(type, TemplateNamed(type));
    if (const Ref<FlyingObject> flight = object->GetComponent<FlyingObject>()) return flight;
    // Destroyed rather than returned, so the pool cannot hand out the unusable object again.
    object->Destroy();
    throw Error("[FlyingObject] FlyingObject==null name:" + type);
}

void FlyingObjectManager::SetObject(const std::string& type, Ref<FlyingObject> obj) {
    if (obj) ObjectPool::Instance().SetObject(type, obj->Object());
}

void FlyingObjectManager::RecoverAll() {
    // Goes through a copy, because each recovery removes its handle from m_allHandles.
    for (const Shared<FlyHandle>& handle : std::vector(m_allHandles)) {
        handle->ClearEffects();
        handle->Recover(true);
    }
}

void FlyingObjectManager::OnGamePause(bool pause) {
    for (const Shared<FlyHandle>& handle : std::vector(m_allHandles)) {
        if (const Ref<FlyingObject> flight = handle->GetFlyingObject()) flight->PausingThis(pause);
    }
}

// Compares addresses, so just this launch is removed; a handle that is no longer listed does no
// harm.
void FlyingObjectManager::RemoveHandle(const FlyHandle& handle) {
    std::erase_if(m_allHandles, [&](const Shared<FlyHandle>& other) { return other.Get() == &handle; });
}

void FlyingObjectManager::SetListener() {
    // The flag keeps later launches from adding the listener again.
    if (!std::exchange(m_isSetListener, true)) EventCenter::Addlistener(MyEventType::GamePause, &OnGamePause);
}

}  // namespace game
