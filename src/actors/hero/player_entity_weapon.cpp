// The hero's target and weapon.
#include "actors/animation/player_animator.h"
#include "actors/camera/camera_entity.h"
#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/hero_buffs.h"
#include "actors/hero/level_facts.h"
#include "actors/hero/player_attack.h"
#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_able.h"
#include "combat/buffs/kinds/rescue.h"
#include "combat/effects/effect_controllers.h"
#include "combat/effects/effect_manager.h"
#include "combat/queries/detection_range_tools.h"
#include "combat/weapons/remote_attack.h"
#include "engine/animation/animator.h"
#include "equipment/model/equip_tools.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/tools.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/drops/game_get_award.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "progression/appearance/model_show_conf.h"
#include "progression/appearance/player_combine_model.h"
#include "shop/battle_pass/war_makes_data.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr const char* kTargetMarker = "FX_tuvrin_rw_difang_gq_tx";
const Vec3 kMarkerOffset{0, 0.1f, 0};
constexpr const char* kSwingEffect = "FX_rw_bangqiu_tx_atk0{0}";
constexpr float kBuffDelay = 0.01f;
constexpr int kBattlePassOffer = 0;

/// The position among the model's `runtimeAnimators`.
int ControllerFor(WeaponType weapon) {
    // The order must match that of `runtimeAnimators`: AK gives 2, Shotgun 3. A weapon outside the
    // list shares position 0 with Default.
    constexpr std::array kHeld{WeaponType::Default, WeaponType::Handgun, WeaponType::AK, WeaponType::Shotgun,
                               WeaponType::Boomerang};
    return std::max(IndexOf(kHeld, weapon), 0);
}

bool IsTarget(Ref<BaseBossEntity> enemy) { return enemy && !enemy->IsDeath() && enemy->IsActivate(); }

}  // namespace

// Rewrites `bossEntity` on each call, null included, then brings marker and camera into line with
// it. `StandState` calls this from its updates, so the target can change between two of them.
Ref<BaseEntity> PlayerEntity::DetectionAttack() {
    const float sight = playerInfo->sightRange;
    auto inSight = Tools::LookSight(Object()->Position(), sight, DetectionRangeTools::s_bossTag);
    // Drums and boxes have the tag too, so that shots hit them.
    std::erase_if(inSight, [](const Ref<BaseEntity>& entity) { return !entity.As<BaseBossEntity>(); });
    const Ref<BaseEntity> nearest = Tools::GetBaseEntityDis(Object(), inSight, sight);
    bossEntity = IsTarget(nearest.As<BaseBossEntity>()) ? nearest : nullptr;

    if (bossEntity) {
        ShowTargetEffect(kTargetMarker);
    } else if (downEffectObjectFollowBoss) {
        downEffectObjectFollowBoss->Hide();
    }
    const Ref<GameManager> game = GameManager::Instance();
    if (game && game->cameraEntity) game->cameraEntity->SetWideView(static_cast<bool>(bossEntity));
    return bossEntity;
}

// The first call without a marker requests one and lowers the flag, so that further calls during
// the load do not request more. Once the marker is there, it is only given the new target and
// switched on.
void PlayerEntity::ShowTargetEffect(const std::string& key) {
    if (downEffectObjectFollowBoss) {
        downEffectObjectFollowBoss->SetFollowTarget(bossEntity, kMarkerOffset);
        downEffectObjectFollowBoss->Object()->SetActive(true);
    } else if (std::exchange(_onDownEffectObjectFollowBossLoadComplete, false)) {
        ObjectPool::Instance().AsyncGetObject(key, key, {this, &PlayerEntity::OnTargetEffectLoaded});
    }
}

void PlayerEntity::OnTargetEffectLoaded(Ref<SceneObject> marker) {
    _onDownEffectObjectFollowBossLoadComplete = true;
    // Kept under the pool and not under the hero, whose turns would otherwise carry the marker
    // along.
    marker->SetParent(ObjectPool::Instance().Object());
    marker->SetPosition(playerObj->Position());
    downEffectObjectFollowBoss = marker->GetOrAddComponent<EffectObjectFollowBoss>();
    // Reads `bossEntity` now and not at the request, so a target picked during the load is the one
    // followed.
    downEffectObjectFollowBoss->SetFollowTarget(bossEntity, kMarkerOffset);
}

void PlayerEntity::ReadWornWeapon() {
    weaponDatas = EquipTools::GetEquipUse(AllEquipType::Weapon);
    // Without a worn weapon `ToPlayerInfo` keeps its former values, which is why `LoadAnimator`
    // tests `weaponDatas` before it relies on `weaponType`.
    if (weaponDatas && weaponDatas->equipInfos) ToPlayerInfo = EquipTools::GetPlayerWeaponType();
}

void PlayerEntity::LoadAnimator() {
    const auto model = Object()->GetComponentInChildren<PlayerCombineModel>(Among::All);
    const bool isArmed = weaponDatas && weaponDatas->equipInfos;
    // The model needs a controller for each position from 0 to 4, and 0 also serves the unarmed
    // hero.
    const auto& controller = model->runtimeAnimators.at(isArmed ? ControllerFor(weaponType()) : 0);
    if (playerAnimator->animator->Controller() != controller) playerAnimator->animator->SetController(controller);
}

void PlayerEntity::ChangeWeapon(Ref<SceneObject> weapon, const ModelInfo& modelInfo) {
    if (weaponObject) weaponObject->Destroy();
    weapon->SetParent(weaponTrf);
    modelInfo.Place(weapon);
    // Set before arming, because `ArmWithRemoteAttack` hands `weaponObject` to the new attack. An
    // attack that exists already is bound to the new weapon instead.
    weaponObject = weapon;

    if (!ArmWithRemoteAttack()) remoteAttack()->BindWeapon(weapon);
    MyTimeManager::AddTimeTask(kBuffDelay, {this, &PlayerEntity::AddBuff});
}

// Only a `RemoteAttack` counts as being armed; a `PlayerAttack` in `attackAble` is replaced. The
// weapon type comes from `ToPlayerInfo`, so `ReadWornWeapon` has to run first.
bool PlayerEntity::ArmWithRemoteAttack() {
    if (remoteAttack()) return false;

    // A weapon whose model is loaded already arrives before the first frame, and measures its attack clip at once.
    LoadAnimator();
    const Ref<RemoteAttack> attack = Object()->AddComponent<RemoteAttack>();
    attackAble = attack;
    attack->Init(ControlMode::User, weaponType(), this, weaponObject);
    return true;
}

void PlayerEntity::AddBuff() {
    ReadWornWeapon();
    // Each weapon change leads here again, and the check keeps a passive from being added twice.
    const auto addOnce = [this](const char* buff) {
        if (!buffAble->HasBuff(buff)) buffAble->AddBuff(buff);
    };
    if (ToPlayerInfo.bulletType == BulletType::Boomerang) addOnce(hero_buff::kBoomerangPassive);
    if (ToPlayerInfo.bulletType == BulletType::Ordinary) addOnce(hero_buff::kGunPassive);
    AddRunBuffs();
}

void PlayerEntity::AddRunBuffs() {
    // The flag is raised only in a resumed run and lets the restoring happen once, however often
    // weapons change afterwards.
    if (LevelDataManager::Instance().bIsResumeGame && !std::exchange(hasRestoredBuffs, true)) RestoreRunBuffs();
    if (level_facts::Number() == 1 && Account().makesData->IsAdditional() && !level_facts::IsFashionShow()) {
        UIManager::OpenUIWindow("BuffUIWindow", nullptr, true, {kBattlePassOffer});
    }
}

void PlayerEntity::RestoreRunBuffs() {
    PlayerInfo& info = *playerInfo;
    // The restored health counts the buffs already, so they are applied to the account's and must not add to it.
    const float maxHp = info.MaxHp();
    const float hp = info.Hp();
    info.SetMaxHp(UserDataManager::GetUserData().maxHP);
    if (const auto saved = SaveDataManager::GetObject<BuffAble::HandleSaveDataList>(resume::kBuffs)) {
        buffAble->LoadFromSaveData(*saved);
    }
    // A rescue spent before the interruption is carried no more, and its taking is kept only in the loot bag.
    for (const std::string& taken : GameChapterManager::Instance().getAward->allBuffs) {
        BuffInfo_OnDamageRecoveryHp::KeepOutOfOffers(taken);
    }
    // Moves the base by the gap between the maximum held on entry and the one rebuilt from account
    // and buffs. With 150 on entry and 140 rebuilt the base grows by 10, and flat additions bring
    // `MaxHp` back to 150.
    info.SetMaxHp(info.GetBase(EntityPropName::MaxHp) + maxHp - info.MaxHp());
    info.SetRawHp(hp);  // Past a restored health lock.
    info.HpAction();
    // Comes after the buffs, since `RestoreMoneyAdd` takes off the additions in force at that
    // moment.
    info.RestoreMoneyAdd(SaveDataManager::GetFloat(resume::kMoneyBonus));
}

void PlayerEntity::PlayEffect(int index, float time, Action<> action) {
    // Runs at once, before the swing effect starts and not when it ends.
    action();
    EffectSetting setting{.Parent = Object(), .UserLocalSpace = true};
    // After its release the effect's handle must not be reached through `CloseEffect`, which
    // `NormalAttackState` raises whenever it is left. Index 0 plays the effect whose name ends in
    // 01.
    setting.OnRelease += {this, [this] { CloseEffect.Clear(); }};
    const auto swing = EffectManager::PlayEffect(Format(kSwingEffect, index + 1), {}, time, std::move(setting));
    if (swing) CloseEffect += {swing, &FXHandle::Complete};
}

// Null while `attackAble` is empty or of the other kind; this is how callers tell melee from
// shooting.
Ref<PlayerAttack> PlayerEntity::playerAttack() const { return attackAble.As<PlayerAttack>(); }

Ref<RemoteAttack> PlayerEntity::remoteAttack() const { return attackAble.As<RemoteAttack>(); }

}  // namespace game
