/*
 * Builds a level by hand around the real hero. The constructor fills the shared managers with a
 * minimal level configuration and creates the level object with its joystick and canvas, then
 * `PlaceHero` adds the camera and the hero and links them to it. The helpers act on that level by
 * steering, equipping and adding targets, and those that read `hero` need `PlaceHero` or
 * `StartLevel` first.
 */
#include "support/hero_fixture.h"

#include "actors/camera/camera_entity.h"
#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/role_condroller.h"
#include "combat/buffs/buff_manager.h"
#include "engine/widgets/joystick.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "foundation/tables/content_manager.h"
#include "level/data/level_config.h"
#include "level/data/level_data_manager.h"
#include "level/loading/level_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/fashion/fashion_manager.h"

namespace game::testing {

namespace {

constexpr int kLevel = 2;
// Ten thousand times the default health of 100.
constexpr float kTargetHp = 1e6f;

// Awake and damage go straight to `BaseEntity`, past whatever `BaseBossEntity` does there, and
// death does no more than set the flag.
class Dummy : public BaseBossEntity {
    void Awake() override { BaseEntity::Awake(); }
    void ReceiveDamage(const DamageReceiveInfo& info) override { BaseEntity::ReceiveDamage(info); }
    void OnDeath(const DamageReceiveInfo&) override { m_isDeath = true; }
};

}  // namespace

HeroFixture::HeroFixture() {
    Account().LoadLevleData();
    BuffManager::LoadBuffInfo();
    LevelManager::Instance().level = kLevel;

    LevelDataManager& data = LevelDataManager::Instance();
    data.levelPersisten = LevelPersistenData::ForLevel(1);
    data.levelConfig = MakeShared<LevelConfigData>();
    data.levelConfig->levelInfo = MakeShared<LevelInfo>();
    data.levelConfig->levelInfo->mapGroupsInfo = MakeShared<MapGroupsInfo>();
    // `row` and the configuration share one object, so the fields set below land in the level's
    // table.
    const auto row = data.levelConfig->levelConfigTable = MakeShared<LevelConfig>();
    row->CameraPos = kCameraOffset;
    row->CameraRot = {52, 90, 0};

    level = SceneObject::Create("Level")->AddComponent<GameManager>();
    level->joystick = Spawn("use: Camera/Joystick")->At<Joystick>("Canvas/Joystick/Stick");
    level->canvas = Spawn("components: {Canvas: {mode: Overlay, referenceSize: 0}}");
}

void HeroFixture::PlaceHero() {
    camera = level->cameraEntity = Spawn("use: Camera/Rig")->GetComponent<CameraEntity>();
    hero = level->playerEntity =
        Instantiate(Assets::LoadTemplate(PlayerEntity::kAddress))->GetComponent<PlayerEntity>();
    // A turn of 90 degrees about the y axis takes the hero from facing +z to facing +x.
    hero->Object()->SetEulerAngles({0, 90, 0});
    level->cameraTran = hero->Object();
    level->roleCondroller = level->Object()->GetOrAddComponent<RoleCondroller>();
}

void HeroFixture::StartLevel() {
    PlaceHero();
    RunFrames(5);
}

Ref<BaseBossEntity> HeroFixture::AddTarget(Vec3 position) {
    const Ref<BaseBossEntity> target = AddFighter<Dummy>(tag::kBoss, position);
    target->baseInfo->SetMaxHp(kTargetHp);
    target->baseInfo->SetHp(kTargetHp);
    target->SetIsActivate(true);
    // `AddFighter` knows nothing of the level, so the target is entered in its boss list here.
    level->allBossList.push_back(target);
    return target;
}

void HeroFixture::Steer(Vec2 direction, float seconds) {
    // Nothing lets go afterwards: the stick is still held when this returns, until another call
    // changes it.
    Joystick::Hold(direction);
    RunSeconds(seconds);
}

void HeroFixture::WearBody(int fashion) { FashionManager::Instance().SetFasion(FashionType::Body, fashion, false); }

void HeroFixture::Wear(const std::string& subclass, int tier) {
    const Shared<EquipInfos> made = EquipTools::ToEquipData(subclass, 1, tier);
    const AllEquipType kind = made->equipType;
    // What is worn is the item that the inventory returns, not `made` itself.
    const auto item =
        EquipManager::Instance().GetEquipTypeInfo(kind)->GetBaseSubclass(subclass, kind)->AddEquipInfo(made);
    const Shared<EquipUseInfo> slot = EquipTools::GetEquipUse(kind);
    EquipManager::Instance().allPower = std::numeric_limits<float>::max();  // A rise would open a window.
    // The item now in the slot goes along as the one to replace, or null if there is no slot.
    EquipTools::ChangeEquipUse(slot ? slot->equipInfos : nullptr, item, kind);
}

bool HeroFixture::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once more at the end. If it already holds, no
    // frame runs; with 0.02 seconds at most two frames run, and a change in the second still
    // counts.
    for (float waited = 0; waited < seconds && !condition(); waited += kFrame) RunFrames();
    return condition();
}

Shared<int> HeroFixture::CountEvents(MyEventType event) {
    const auto count = MakeShared<int>(0);
    // The closure holds its own share of the counter, so a broadcast stays valid even after the
    // test drops the result.
    EventCenter::Addlistener(event, level, [count] { ++*count; });
    return count;
}

}  // namespace game::testing
