/*
 * Plays interface effects with objects pooled by effect name. `GetEffect` takes an idle object or
 * makes one, places it and wraps it in a handler, whose `OnComplete` returns the object to its
 * pool. A positive duration schedules that call, while other effects stay out until someone makes
 * it.
 */
#include "ui/effects/ui_effect_manager.h"

#include "foundation/assets/res_mgr.h"
#include "foundation/time/my_time_manager.h"

namespace game {

namespace {
constexpr const char* kEffectFolder = "Effect/prefabs/ui/";
}

void UIFXHander::OnComplete() {
    // Only the first call gets past this. Without it, an effect ended early would enter the pool
    // again when its timer fires, and be handed out twice.
    if (std::exchange(isComp, true)) return;
    if (const auto manager = UIEffectManager::Existing()) manager->SetObject(playInfo.Name, obj);
}

Shared<UIFXHander> UIEffectManager::GetEffect(const EffectPlayInfo& effectInfo, Ref<SceneObject> parent,
                                              bool isLocaPos) {
    const Ref<SceneObject> obj = GetObject(effectInfo.Name);
    // The parent comes first, since a local position is relative to it.
    obj->SetParent(parent);
    if (isLocaPos) {
        obj->SetLocalPosition(effectInfo.Position);
    } else {
        obj->SetPosition(effectInfo.Position);
    }
    obj->SetEulerAngles(effectInfo.Rotation);
    obj->SetLocalScale(effectInfo.ScaleAdd);

    const auto handler = MakeShared<UIFXHander>(effectInfo, obj);
    if (effectInfo.Duration > 0) EffectComplete(handler);
    return handler;
}

void UIEffectManager::EffectComplete(Shared<UIFXHander> handler) {
    MyTimeManager::AddTimeTask(handler->playInfo.Duration, {handler, &UIFXHander::OnComplete});
}

Ref<SceneObject> UIEffectManager::GetObject(const std::string& key) {
    Ref<SceneObject> obj;
    if (const auto pool = uiEffectPoolDic.find(key); pool != uiEffectPoolDic.end()) {
        // Skips references whose object is gone. The taken object leaves the queue too, as
        // `pop_front` runs before the condition is tested again.
        for (auto& idle = pool->second; !obj && !idle.empty(); idle.pop_front()) obj = idle.front();
    }
    if (!obj) {
        const Ref<SceneObject> original = ResMgr::LoadAsset<SceneObject>(kEffectFolder + key);
        if (!original) throw Error(Format("there is no UI effect '{0}'", key));
        obj = Instantiate(original);
        obj->SetName(key);
        // Even an empty pool marks the name as known, which `SetObject` requires before it takes
        // an object back.
        uiEffectPoolDic.try_emplace(key);
    }
    obj->SetActive(true);
    return obj;
}

void UIEffectManager::SetObject(const std::string& key, Ref<SceneObject> obj) {
    if (!obj) return;
    if (!uiEffectPoolDic.contains(key)) {
        Log::Error(key + "对象池存储失败，对象不是从对象池创建");
        return obj->Destroy();
    }
    // Moves the object out of its former parent, so that it does not go when that parent is
    // destroyed.
    obj->SetParent(Object());
    obj->SetActive(false);
    uiEffectPoolDic.at(key).push_back(obj);
}

Shared<UIFXHander> UIEffectTools::GetEffect(const std::string& name, Ref<SceneObject> _trf, float _scale) {
    EffectPlayInfo request;
    request.Name = name;
    request.ScaleAdd = Vec3(_scale);
    return UIEffectManager::Instance().GetEffect(request, _trf, true);
}

}  // namespace game
