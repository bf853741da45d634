// The hero's wounds, death and resurrection.
#include "actors/cars/car_data_processing.h"
#include "actors/hero/body_fashion.h"
#include "actors/hero/hero_buffs.h"
#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_able.h"
#include "combat/effects/effect_manager.h"
#include "combat/effects/hitted_mat_effect.h"
#include "engine/physics/character_controller.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/events/event_center.h"
#include "foundation/fsm/state_type.h"
#include "foundation/tasks/coroutine_manager.h"
#include "foundation/time/my_time_manager.h"
#include "level/control/game_manager.h"
#include "playerdata/settings/game_settings_mangaer.h"

namespace game {

namespace {

// A hit plays this effect for one second, 4 units above the hero's own position.
constexpr const char* kHurtEffect = "FX_diren_attack_hit";
const Vec3 kHurtEffectOffset{0, 4, 0};
constexpr float kHurtEffectTime = 1;

constexpr const char* kDodgeEffect = "FxAssets/BUFF/FX_BUFF_shizhuang_xixuegui_cc";
constexpr int kDodgePercent = 20;
constexpr float kDodgeTime = 1;

constexpr const char* kReviveEffect = "FX_BUFF_tianshi";
constexpr float kReviveEffectTime = 1.7f;
constexpr float kReviveMoveDelay = 1.5f;

}  // namespace

void PlayerEntity::ReceiveDamage(const DamageReceiveInfo& info) {
    // A death in the fade after a win would carry a corpse into the next level.
    const Ref<GameManager> level = GameManager::Instance();
    // Without a level or its map this check does not apply, and the hit counts.
    if (level && level->levelMapFramework && !level->isGame()) return;
    const int body = body_fashion::Worn();
    // The roll comes before the two refusals below, so a dodge that starts here already throws off
    // the hit that set it off.
    if (body == body_fashion::kVampire) TryToDodge();
    if (body == body_fashion::kDeathGod && bSiShenAtk) return Log::Info("死神金身状态不接受攻击");
    if (bXiXueGuiDeffState) return Log::Info("吸血鬼躲避攻击");

    EventCenter::Broadcast(MyEventType::PlayerBearAttack);
    EffectManager::PlayEffect(kHurtEffect, Object()->Position() + kHurtEffectOffset, kHurtEffectTime);
    // An absent duration counts as 0, so only a trap with a positive one forces this state.
    if (info.type == DamageType::Trap && info.RepleDuration.value_or(0) > 0) {
        ChangeState(StateType::BearAttackState, {info});
    }
    hittedMatEffect->Start(playerObj);
    BaseEntity::ReceiveDamage(info);
}

void PlayerEntity::AddHp(float addHp, AddHpFromType fromType) {
    // Zero and negative amounts are dropped, so healing cannot take health away.
    if (addHp > 0) BaseEntity::AddHp(addHp, fromType);
}

void PlayerEntity::TryToDodge() {
    // The time since the last dodge must exceed 1 second. The field starts at 2, so the very first
    // hit may already roll.
    if (bXiXueGuiDeffState || fXiXueGuiDeffCountdown <= fXiXueGuiDeffCountdownMax) return;
    // Rolls of 0 to 19 succeed, which is one chance in five.
    if (Random::Range(0, 100) >= kDodgePercent) return;

    bXiXueGuiDeffState = true;
    // Made at the first dodge and kept as the hero's child; later dodges only switch it on.
    if (!objXiXueGuiEff) objXiXueGuiEff = Instantiate(ResMgr::LoadAsset<SceneObject>(kDodgeEffect), Object());
    objXiXueGuiEff->SetActive(true);
    CoroutineManager::WaitForSeconds(kDodgeTime, {this, &PlayerEntity::EndDodge});
}

void PlayerEntity::EndDodge() {
    // Counting restarts at the end of the dodge, so the second spent dodging is not part of the
    // wait.
    fXiXueGuiDeffCountdown = 0;
    bXiXueGuiDeffState = false;
    if (objXiXueGuiEff) objXiXueGuiEff->SetActive(false);
}

void PlayerEntity::PlayerDeath() {
    if (playerInfo->Hp() > 0) return;

    isMove = false;
    if (characterController) characterController->SetEnabled(false);
    isDeath = true;
    ChangeState(StateType::Death, {this});
}

void PlayerEntity::PlayerResurgence() {
    GameSettingsMangaer::Instance().isMayPause = true;
    EffectManager::PlayEffect(kReviveEffect, {}, kReviveEffectTime, {.Parent = Object(), .UserLocalSpace = true});
    // Cleared before the change of state, because `StandState` may look for a target as it is
    // entered and its `UpdateState` gives up on a dead hero.
    isDeath = false;
    ChangeState(StateType::StandState, {true});
    playerInfo->SetHp(playerInfo->MaxHp());
    if (carDataProcessing) carDataProcessing->breakMiniSpeed = false;
    if (characterController) characterController->SetEnabled(true);
    MyTimeManager::AddTimeTask(kReviveMoveDelay, {this, [this] { isMove = true; }});
    buffAble->AddBuff(hero_buff::kProtection);
}

}  // namespace game
