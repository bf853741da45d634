#pragma once

#include <deque>
#include <map>
#include <string>

#include "foundation/prelude.h"
#include "foundation/singletons/base_singlton.h"

namespace game {

/// Keeps idle scene objects by a type name, and hands out the one that has waited longest, activated.
/// Nothing else is reset: the taker sets the parent, the placement and the state that it needs.
class ObjectPool : public BaseSinglton<ObjectPool> {
public:
    void Init() override;

    /// A new one comes from the built-in resource "Prefab/" + `path` + `objectType`.
    Ref<SceneObject> GetObject(const std::string& objectType, const std::string& path);
    /// A new one is a copy of `gameObj`, with no parent.
    Ref<SceneObject> GetObject(const std::string& objectType, Ref<SceneObject> gameObj);
    /// A new one comes from the template table's row `path`, as a child of the pool. `action` runs inside the call
    /// unless the template has yet to be loaded; if its owner has gone by then, the object stays idle.
    void AsyncGetObject(const std::string& objectType, const std::string& path, Action<Ref<SceneObject>> action = {});

    /// Takes an object back, once. `farcry` parks it far away, still active, instead of deactivating it.
    /// An object of a type that was never handed out is destroyed.
    void SetObject(const std::string& _objectType, Ref<SceneObject> _obj, bool farcry = false);

private:
    /// Nothing if no object of the type is idle.
    Ref<SceneObject> TakeIdle(const std::string& objectType);
    void Register(const std::string& objectType) { dicPool.try_emplace(objectType); }

    std::map<std::string, std::deque<Ref<SceneObject>>> dicPool;
};

}  // namespace game
