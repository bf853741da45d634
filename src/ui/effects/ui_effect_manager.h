#pragma once

#include <deque>
#include <map>
#include <string>

#include "foundation/singletons/base_singlton.h"
#include "foundation/types/effect_play_info.h"

namespace game {

/// A UI effect that is in use. `UIEffectManager::UIFXHander` is this.
class UIFXHander : public SharedObject {
public:
    UIFXHander(EffectPlayInfo playInfo, Ref<SceneObject> obj) : playInfo(std::move(playInfo)), obj(obj) {}

    /// Gives the effect back, once. Harmless after it has been destroyed with its screen.
    void OnComplete();

    EffectPlayInfo playInfo;
    Ref<SceneObject> obj;
    bool isComp = false;
};

/// Pools the effects that are shown among widgets: the templates "Effect/prefabs/ui/<name>".
class UIEffectManager : public BaseSinglton<UIEffectManager> {
public:
    using UIFXHander = game::UIFXHander;

    static void LoadFX(Action<> complete) { complete(); }
    static void ReleaseAssets() {}

    /// `ScaleAdd` is the effect's whole local scale. With a `Duration` it ends by itself; otherwise its holder ends it.
    Shared<UIFXHander> GetEffect(const EffectPlayInfo& effectInfo, Ref<SceneObject> parent, bool isLocaPos = true);
    /// Ends it once its duration has passed.
    void EffectComplete(Shared<UIFXHander> handler);

    /// The object that has been idle longest, or else a new one; active. Throws if there is no such template.
    Ref<SceneObject> GetObject(const std::string& key);
    void SetObject(const std::string& key, Ref<SceneObject> obj);

private:
    void Awake() override { Object()->KeepAcrossScenes(); }

    std::map<std::string, std::deque<Ref<SceneObject>>> uiEffectPoolDic;
};

/// The short way to a plain effect.
namespace UIEffectTools {

/// The glow of an item's frame. A template's name goes on with a layer from 0 to 3, or with "0_sceneui".
inline const std::string EquipGrade4 = "FX_UI_grade4_";
inline const std::string EquipGrade5 = "FX_UI_grade5_";

/// At the origin of `_trf`, until its holder ends it.
Shared<UIFXHander> GetEffect(const std::string& name, Ref<SceneObject> _trf, float _scale = 1);

}  // namespace UIEffectTools

}  // namespace game
