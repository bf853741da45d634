#pragma once

#include "combat/effects/fx_handle.h"

namespace game {

/// Plays effects from the object pool, by their names in the template table. A play that fails is logged and gives no
/// handle.
class EffectManager : public Component {
public:
    using EffectPlayInfo = game::EffectPlayInfo;
    using FXHandle = game::FXHandle;
    using Setting = EffectSetting;

    /// Places it relative to its owner `self`, a `target` or a point, as the request says.
    static Shared<FXHandle> PlayEffect(const EffectPlayInfo& effectInfo, Ref<SceneObject> self,
                                       Ref<SceneObject> target = nullptr, Vec3 relativePosition = {},
                                       bool unsync = false);
    /// With a `duration` of 0 or less it lasts until it is ended.
    static Shared<FXHandle> PlayEffect(const std::string& name, Vec3 position, float duration, Setting setting = {});
    /// The spark of a melee hit.
    static void CreateShouJi(Vec3 position, Ref<SceneObject> parent);

    static void LoadFX(Action<> complete);
    /// From now on a win or a loss ends the effects.
    static void SetListener();
    static void Unload() {}

    /// Ends every effect but those that outlast the level.
    static void CompleteAllHandles();
    static void AddToAllHandles(Shared<FXHandle> handle);
    static void RemoveToAllHandles(const Shared<FXHandle>& handle);
    static const std::vector<Shared<FXHandle>>& AllHandles() { return m_allHandles; }

    static Vec3 GetPositionRelative(Vec3 position, Ref<SceneObject> relaTo, bool ignoreParentRotation);

private:
    static Shared<FXHandle> Launch(const std::string& name, Vec3 position, float duration, Setting setting);

    static inline std::vector<Shared<FXHandle>> m_allHandles;
    static inline bool isSetListener = false;
    RESETS_STATIC_MEMBERS("EffectManager", [] {
        m_allHandles.clear();
        isSetListener = false;
    });
};

}  // namespace game
