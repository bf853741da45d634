/*
 * Lends out scene objects by type name and takes them back for reuse. Each request tries
 * `TakeIdle` first and creates an object only if that finds none. `Register` then gives the type a
 * queue, and the existence of that queue, even an empty one, is how `SetObject` knows a type that
 * was handed out. Returned objects join the back of the queue and are taken from the front.
 */
#include "foundation/pools/object_pool.h"

#include "foundation/assets/factory.h"

namespace game {

namespace {

const Vec3 kParkingPlace{999, 999, 999};

}  // namespace

void ObjectPool::Init() {
    BaseSinglton::Init();
    Object()->KeepAcrossScenes();
}

Ref<SceneObject> ObjectPool::GetObject(const std::string& objectType, const std::string& path) {
    if (const Ref<SceneObject> idle = TakeIdle(objectType)) return idle;
    const Ref<SceneObject> made = Factory::Instance().CreatePrefab("Prefab/" + path + objectType);
    made->SetName(objectType);
    // Makes the type known, so that `SetObject` will keep the object instead of destroying it. A
    // queue that exists is left alone.
    Register(objectType);
    return made;
}

Ref<SceneObject> ObjectPool::GetObject(const std::string& objectType, Ref<SceneObject> gameObj) {
    Ref<SceneObject> taken = TakeIdle(objectType);
    if (!taken) taken = Instantiate(gameObj);
    taken->SetName(objectType);
    Register(objectType);
    return taken;
}

void ObjectPool::AsyncGetObject(const std::string& objectType, const std::string& path,
                                Action<Ref<SceneObject>> action) {
    if (const Ref<SceneObject> idle = TakeIdle(objectType)) {
        idle->SetName(objectType);
        return action(idle);
    }
    // `hadTaker` is fixed at the time of the request. If the action is empty on delivery although
    // there was one, its owner has gone in the meantime; a request made without an action does not
    // count as that.
    const auto deliver = [this, objectType, action, hadTaker = bool(action)](Ref<SceneObject> made) {
        const bool takerHasGone = hadTaker && !action;
        made->SetName(objectType);
        Register(objectType);  // The taker may hand it straight back.
        action(made);
        // Nobody is left to return the object, so it goes into the pool at once.
        if (takerHasGone) SetObject(objectType, made);
    };
    Factory::Instance().CreateMapPrefab(path, Object(), {this, deliver});
}

void ObjectPool::SetObject(const std::string& _objectType, Ref<SceneObject> _obj, bool farcry) {
    const auto found = dicPool.find(_objectType);
    if (found == dicPool.end()) {
        Log::Error(_objectType + "对象池存储失败，对象不是从对象池创建");
        // The object is gone after this, so the caller must not use it again.
        return _obj->Destroy();
    }
    found->second.push_back(_obj);
    if (farcry) {
        // Moves it out of the way but leaves it active; the next taker has to place it, as
        // `TakeIdle` does not restore the position.
        _obj->SetPosition(kParkingPlace);
    } else {
        _obj->SetActive(false);
    }
}

Ref<SceneObject> ObjectPool::TakeIdle(const std::string& objectType) {
    const auto found = dicPool.find(objectType);
    if (found == dicPool.end()) return nullptr;
    std::deque<Ref<SceneObject>>& idle = found->second;
    // Dead entries are dropped on the way, so a queue that is not empty can still yield nothing.
    while (!idle.empty()) {
        const Ref<SceneObject> oldest = idle.front();
        idle.pop_front();
        // One that did not hang under the pool goes down with its scene or its parent.
        if (!oldest || oldest->IsDoomed()) continue;
        oldest->SetActive(true);
        return oldest;
    }
    return nullptr;
}

}  // namespace game
