/*
 * Loads the template of a kind of drop and takes a pickup made from it out of the object pool.
 */
#include "level/drops/prop_manager.h"

#include "foundation/assets/res_mgr.h"
#include "foundation/pools/object_pool.h"
#include "level/drops/prop_pickup.h"

namespace game {

Ref<PropPickup> PropManager::GetPickup(DropType kind) {
    const std::string name = EnumName(kind);
    // Only the asset address differs for JinBi; the pool name stays the kind's, under which
    // PropPickup::RemoveProp returns it.
    const std::string address = "Prop/_temp/" + (kind == DropType::JinBi ? "JinBiDrop" : name);
    const Ref<SceneObject> original = ResMgr::LoadAsset<SceneObject>(address);
    if (!original) throw Error("There is no pickup " + address);
    const Ref<SceneObject> pickup = ObjectPool::Instance().GetObject(name, original);
    pickup->SetActive(true);
    return pickup->GetComponent<PropPickup>();
}

}  // namespace game
