/*
 * Makes scene objects by three routes. `CreateMapPrefab` finds a name in the template table and
 * copies what the row's address loads, `CreatePrefab` copies a built-in resource without the
 * table, and the figure and effect methods take objects from `ObjectPool` and set their
 * transforms. Where loading may take a frame, the object goes to a callback instead of being
 * returned. `CreateEnemyDelay` and `CreateBox` are coroutines that spread their calls over time,
 * and the first may end by waiting for the second.
 */
#include "foundation/assets/factory.h"

#include "actors/hero/player_entity.h"
#include "foundation/assets/prefab_shotp.h"
#include "foundation/pools/object_pool.h"
#include "foundation/tables/content_manager.h"
#include "foundation/types/object_type.h"
#include "level/control/game_manager.h"
#include "level/dungeon/fuben_init_manager.h"
#include "level/dungeon/global_data.h"

namespace game {

namespace {

constexpr float kBombEffectScale = 300;

// A path such as "Map/Props/Tree.yaml" becomes "Tree". One without the extension is returned
// whole, slashes included.
std::string TemplateKey(const std::string& path) {
    if (!HasText(path, Factory::kTemplateExtension)) return path;
    return Split(Replace(path, Factory::kTemplateExtension, ""), '/').back();
}

Ref<SceneObject> TakeFigure(const std::string& type, Vec3 position) {
    ObjectPool& pool = ObjectPool::Instance();
    const Ref<SceneObject> figure = pool.GetObject(type, "Figure/");
    figure->SetParent(pool.Object());
    figure->SetLocalPosition(position);
    return figure;
}

}  // namespace

void Factory::CreateMapPrefab(const std::string& path, Ref<SceneObject> target, Created action) {
    const std::string key = TemplateKey(path);
    const Shared<PrefabShotp> row = ContentManager::Instance().dicPrefabShotp.ValueOr(key);
    if (!row) return Log::Error("预制体是否已经在FPrefabShotp.txt配置:" + key);

    // The factory may go with the scene before the template arrives, so this must not depend on it.
    const auto copy = [=, hadTarget = bool(target), hadTaker = bool(action)](Ref<SceneObject> original) {
        if (!original) throw Error("找不到资源:" + row->strPath);
        // A target that has been destroyed reads as null, just like one that was never given. The
        // flags taken at the time of the call tell the two apart, so a call without a target still
        // gets its copy.
        if ((hadTarget && !target) || (hadTaker && !action)) return;
        const Ref<SceneObject> made = Instantiate(original);
        made->SetParent(target);
        action(made);
    };
    ResMgr::LoadAssetSync<SceneObject>(row->strPath, copy);
}

// Only the blocking branch logs a missing resource. With `isAsync`, `action` is called with
// nothing instead.
Ref<SceneObject> Factory::CreatePrefab(const std::string& _path, bool isAsync, Created action) {
    if (isAsync) {
        LoadAsync<SceneObject>(_path, std::move(action));
        return nullptr;
    }
    if (const Shared<Template> original = Assets::LoadResource<Template>(_path)) return Instantiate(original->Root());
    Log::Error("实例化错误，对象不存在" + _path);
    return nullptr;
}

Ref<PlayerEntity> Factory::CreatePlayerEntity(Vec3 position) {
    return TakeFigure(EnumName(ObjectType::Player), position)->GetComponent<PlayerEntity>();
}

Ref<SceneObject> Factory::CreatePlayer_1Entity(Vec3 position) { return TakeFigure("Player_1", position); }

Ref<SceneObject> Factory::CsreateAtkTriggerEffect(Ref<SceneObject> trf, Vec3 position) {
    const Ref<SceneObject> effect =
        ObjectPool::Instance().GetObject(EnumName(ObjectType::PlayerAtkBombEffect), "Effect/");
    effect->SetParent(trf);
    effect->SetPosition(position);
    effect->SetLocalEulerAngles(Vec3(0));
    effect->SetLocalScale(Vec3(kBombEffectScale));
    return effect;
}

void Factory::CreateAtkEffect(int i, Created action) {
    const std::string name = Format("FX_rw_bangqiu_tx_atk0{0}", i);
    ObjectPool::Instance().AsyncGetObject(name, name, [action](Ref<SceneObject> effect) {
        effect->SetLocalScale(Vec3(1));
        effect->SetLocalPosition(Vec3(0));
        effect->SetLocalEulerAngles(Vec3(0));
        action(effect);
    });
}

Vec3 Factory::GetPlayerNearPos(float range) const {
    // Needs the hero to exist. The height stays the hero's, and the area is a square: with a range
    // of 5, a corner lies about 7.07 away.
    Vec3 position = GameManager::Instance()->playerEntity->Object()->Position();
    position.x += Random::Range(-range, range);
    position.z += Random::Range(-range, range);
    return position;
}

Task Factory::CreateEnemyDelay(int num, float delayTime) {
    for (int i = 0; i < num; ++i) {
        // The wait comes before each call, the first included: three calls 2 seconds apart fall at
        // 2, 4 and 6 seconds.
        co_await Seconds(delayTime);
        switch (GlobalData::Instance().fubenType) {
            case FubenType::Jinbi: CreatePatrolEnemyEntity(i); break;
            case FubenType::Solo: CreateBossEnemyEntity(); break;
            default: CreateEnemyEntity();
        }
    }
    if (GlobalData::Instance().fubenType == FubenType::Jinbi) co_await CreateBox();
}

Task Factory::CreateBox() {
    // The list is copied because the loop pauses for a frame after each chest, and the copy stays
    // valid whatever happens to the dungeon's data meanwhile.
    const std::vector<FubenBaoxiangPosInfo> places = FubenInitManager::Instance()->fbBaoxiangInfo->baoxiangPosInfos;
    Log::Info(Format("num === {0}", Count(places)));
    for (const FubenBaoxiangPosInfo& place : places) {
        CreateMapPrefab("BaoXiang", Object(), [place](Ref<SceneObject> chest) { chest->SetPosition(place.position); });
        co_await NextFrame();
    }
}

}  // namespace game
