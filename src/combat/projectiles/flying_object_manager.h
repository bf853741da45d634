#pragma once

#include "combat/projectiles/fly_handle.h"

namespace game {

class LevelBossDeps;

/// Launches projectiles from the object pool, by their names in the template table, and pauses them with the level.
class FlyingObjectManager {
public:
    using FlyHandle = game::FlyHandle;

    /// The flight may hit, end and be back in the pool before this returns. Throws if it cannot start.
    static Ref<SceneObject> FlyObject(const std::string& name, Shared<FlyHandle> flyHandle);

    static Ref<FlyingObject> GetObject(const std::string& type);
    static void SetObject(const std::string& type, Ref<FlyingObject> obj);

    /// Projectiles are loaded when they are first launched, so this only calls back.
    static void LoadFlyingObject(const Shared<LevelBossDeps>& /*deps*/, const Action<>& complete) { complete(); }
    static void UnLoad() {}

    /// Takes every projectile back, without a hit.
    static void RecoverAll();
    static void OnGamePause(bool pause);

    /// The launches whose projectiles are out of the pool.
    static const std::vector<Shared<FlyHandle>>& AllHandles() { return m_allHandles; }
    static void RemoveHandle(const FlyHandle& handle);

private:
    static void SetListener();

    static inline std::vector<Shared<FlyHandle>> m_allHandles;
    static inline bool m_isSetListener = false;
    RESETS_STATIC_MEMBERS("FlyingObjectManager", [] {
        m_allHandles.clear();
        m_isSetListener = false;
    });
};

}  // namespace game
