#pragma once

#include <string>

#include "foundation/assets/res_mgr.h"
#include "foundation/singletons/base_singlton.h"

namespace game {

class EquipInfos;
class LevelProp;
class ModelShowConf;
class PlayerEntity;

/// Makes scene objects from templates. It goes down with each scene, and so do its children and tasks.
class Factory : public BaseSinglton<Factory> {
public:
    using Created = Action<Ref<SceneObject>>;

    /// Marks a path as a template's full address, of which only the file name counts.
    static constexpr const char* kTemplateExtension = ".yaml";

    /// Copies the template that the template table lists as `path`, and puts the copy under `target`. That happens
    /// inside the call if the template is loaded, else next frame, provided `target` and the owner of `action` are
    /// still there. An unknown name is logged, and `action` never runs.
    void CreateMapPrefab(const std::string& path, Ref<SceneObject> target, Created action = {});

    /// Copies a built-in resource. With `isAsync` it returns nothing, and the copy goes to `action` later.
    Ref<SceneObject> CreatePrefab(const std::string& _path, bool isAsync = false, Created action = {});

    /// Hands a built-in resource to `action` next frame; for a template, a copy of it. One of another class, or none,
    /// arrives as nothing.
    template <class T>
    void LoadAsync(std::string path, Action<ResMgr::Loaded<T>> action) {
        StartTask(ResLoadAsync<T>(std::move(path), std::move(action)));
    }

    template <class T>
    Task ResLoadAsync(std::string path, Action<ResMgr::Loaded<T>> action) {
        co_await NextFrame();
        const Shared<Asset> asset = Assets::LoadResource<Asset>(path);
        ResMgr::Loaded<T> result;
        if constexpr (std::same_as<T, SceneObject>) {
            if (const Shared<Template> original = asset.As<Template>()) result = Instantiate(original->Root());
        } else {
            result = asset.As<T>();
        }
        action(result);
    }

    // The dungeon mode's creators

    Ref<PlayerEntity> CreatePlayerEntity(Vec3 position);
    Ref<SceneObject> CreatePlayer_1Entity(Vec3 position);
    Ref<SceneObject> CsreateAtkTriggerEffect(Ref<SceneObject> trf, Vec3 position);
    void CreateAtkEffect(int i, Created action = {});
    /// A random place within `range` of the hero on both ground axes.
    Vec3 GetPlayerNearPos(float range) const;
    /// Calls the dungeon's enemy creator `num` times, `delayTime` seconds apart. The gold vault's chests follow.
    Task CreateEnemyDelay(int num, float delayTime);
    /// Puts a chest on each of the dungeon's chest positions, one a frame.
    Task CreateBox();

    // These create nothing.
    Ref<SceneObject> CreatePatrolEnemyEntity(int /*index*/) { return nullptr; }
    Ref<SceneObject> CreateEnemyEntity() { return nullptr; }
    void CreateBossEnemyEntity(const Created& /*action*/ = {}) {}
    Ref<SceneObject> CreatePedestrianEntity(const Shared<LevelProp>&) { return nullptr; }
    void CreateWeapon(Ref<PlayerEntity>, const Shared<EquipInfos>&, const Shared<ModelShowConf>&) {}
    void UnloadMapPrefabRef() {}
};

}  // namespace game
