/*
 * Builds a bare combat arena in code: the constructor loads the saves and tables and lays the
 * ground, and the helpers add bodies, walls and pooled prefabs as small YAML scenes. Test assets
 * are registered under their own paths before anything is spawned from them. The remaining helpers
 * send damage through the real damage manager and count or compare what came of it.
 */
#include "support/arena_fixture.h"

#include "combat/buffs/buff_able.h"
#include "combat/buffs/buff_manager.h"
#include "combat/damage/damage_manager.h"
#include "combat/effects/effect_manager.h"
#include "engine/physics/collider.h"
#include "foundation/assets/prefab_shotp.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_manager.h"
#include "foundation/tables/game_config_assets.h"
#include "playerdata/save/save_data_manager.h"

namespace game::testing {

namespace {

constexpr float kWallHeight = 10;

constexpr const char* kBody = R"(
active: false
layer: GamePlay
components:
  CharacterController: {}
  RotationAble: {}
  AIMoveAble: {Rotation: "@"}
)";

}  // namespace

// The test framework makes a new fixture for each test, so this loading is repeated before every
// one.
ArenaFixture::ArenaFixture() {
    SaveDataManager::Load();
    LanguageManager::Instance().LoadLanguageData();
    GameConfigAssets::Load();
    ContentManager::Instance().LoadBaseConfig();
    BuffManager::LoadBuffInfo();

    Assets::Define("Test/Body", kBody);
    // The box is 2 high and centred at -1, so its top lies at height 0.
    Spawn("components: {BoxCollider: {center: [0, -1, 0], size: [200, 2, 200]}}")->SetName("Ground");
}

Ref<SceneObject> ArenaFixture::AddBody(const std::string& tag, Vec3 position, const std::string& overrides) {
    // The overrides are joined on as further lines of the same YAML mapping, so they must start
    // without indentation. The body stays inactive unless they say otherwise.
    const Ref<SceneObject> body = Spawn("use: Test/Body\n" + overrides);
    body->SetName(tag);
    body->SetTag(tag);
    body->SetPosition(position);
    // Overrides may already have brought this component, so it is added only when absent.
    body->GetOrAddComponent<BuffAble>();
    return body;
}

Ref<SceneObject> ArenaFixture::AddWall(Vec3 center, float sizeX, float sizeZ) {
    const Ref<SceneObject> wall = Spawn("{tag: Obstacle, layer: Reflect, components: {BoxCollider: {}}}");
    // The height passed in is ignored: a wall 10 high is centred at 5 and so stands on the ground.
    wall->SetPosition(WithY(center, kWallHeight / 2));
    wall->GetComponent<BoxCollider>()->SetSize({sizeX, kWallHeight, sizeZ});
    return wall;
}

// Registers both halves of a pooled prefab: the asset under its path and the table row that leads
// from the name to that path.
void ArenaFixture::DefinePooled(const std::string& name, const std::string& yaml) {
    const auto row = MakeShared<PrefabShotp>();
    row->strName = name;
    row->strPath = "Test/Pooled/" + name;
    Assets::Define(row->strPath, yaml);
    ContentManager::Instance().dicPrefabShotp[name] = row;
}

DamageReceiveInfo ArenaFixture::Hit(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, float damage) {
    return DamageManager::TransmitDamage(sender, receiver, {.damage = damage});
}

int ArenaFixture::EffectCount(std::string_view name) {
    const auto& handles = EffectManager::AllHandles();
    return static_cast<int>(
        std::ranges::count_if(handles, [name](const auto& handle) { return handle->name == name; }));
}

::testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
    // A distance equal to the tolerance still passes. A coordinate that is not a number makes the
    // comparison false, so it fails.
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Format("it is ({0}, {1}, {2})", actual.x, actual.y, actual.z);
}

}  // namespace game::testing
