// How an enemy is hurt and dies.

#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_able.h"
#include "combat/buffs/kinds/follow_up_damage.h"
#include "combat/effects/effect_manager.h"
#include "combat/effects/hitted_mat_effect.h"
#include "combat/movement/ai_move_able.h"
#include "combat/skills/skill_able.h"
#include "engine/core/calendar.h"
#include "engine/render/renderer.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/tasks/coroutine_manager.h"
#include "level/control/game_manager.h"
#include "level/drops/drop_prop.h"
#include "screens/battle/hud/game_dialog.h"
#include "screens/battle/hud/game_progress_ui_window.h"

namespace game {

namespace {

constexpr double kSecondsBetweenHitEffects = 1;
constexpr const char* kPlainFlash = "Kit/Materials/HitFlash";
constexpr const char* kHeavyBlood = "FX_xuehua_tx";
constexpr const char* kLightBlood = "FX_xuehua_xiao_tx";
constexpr float kBloodTime = 0.6f;

constexpr const char* kKillBuffs[] = {"KillDoDamage", "Z_KillDoDamage"};
constexpr float kKillBuffDelay = 0.1f;

}  // namespace

// Makes one flash for each renderer and at least one in all: three renderers give three, none
// gives one. That keeps `front` valid for `hittedMatEffect`. All share one material, the hero's if
// there is a hero with one at that moment.
void BaseBossEntity::PrepareFlashes() {
    const Ref<PlayerEntity> hero = Hero();
    const Shared<Material> coat = hero && hero->hitBlood ? hero->hitBlood : ResMgr::LoadAsset<Material>(kPlainFlash);
    // A flash stays with the first model that it was used on.
    flashes.resize(std::max<size_t>(1, meshRenderers.size()));
    for (Shared<HittedMatEffect>& flash : flashes) {
        flash = MakeShared<HittedMatEffect>();
        flash->mat = coat;
    }
    hittedMatEffect = flashes.front();
}

// The dead, the inactive, and hits of zero or infinite damage are passed over entirely. Otherwise
// the reaction comes first and the base class takes the damage last, so that a death it may cause
// is not followed by `BearAttackState`.
void BaseBossEntity::ReceiveDamage(const DamageReceiveInfo& info) {
    if (m_isDeath || !m_isActive || info.damage == 0 || info.damage == std::numeric_limits<float>::infinity()) return;

    if (const int sound = GetBossInfo()->BearAttackSoundID) AudioManager::Instance().PlaySounds(sound);
    ChangeState(BossStateType::BearAttackState, {info});
    if (info.RepleMotion && moveAble) Repel(moveAble->Controller, *info.RepleMotion, info.RepleDuration.value_or(0));
    ShowHit(info);
    BroadcastWarTime();
    BaseEntity::ReceiveDamage(info);
}

void BaseBossEntity::Repel(Ref<CharacterController> controller, Vec3 motion, float duration, Action<> callBack) {
    if (isCanRepel) BaseEntity::Repel(controller, motion, duration, std::move(callBack));
}

void BaseBossEntity::ShowHit(const DamageReceiveInfo& info) {
    // At most one effect in a second: of hits at 10.0, 10.6 and 11.2 the first and third show. The
    // starting value is so low that the first hit passes.
    if (Calendar::Now() - m_lastPlayHitEffectTime <= kSecondsBetweenHitEffects) return;
    m_lastPlayHitEffectTime = Calendar::Now();
    for (int i = 0; i < Count(meshRenderers); ++i) {
        const Ref<Renderer> renderer = meshRenderers.at(i);
        // A renderer that is gone, or no longer below this object, does not flash.
        const bool isAttached = renderer && renderer->Object()->IsWithin(*Object());
        if (isAttached) flashes.at(i)->Start(renderer->Object());
    }
    if (info.fromType == DamageFromType::Attack || info.fromType == DamageFromType::Skill) Bleed(info);
}

void BaseBossEntity::Bleed(const DamageReceiveInfo& info) {
    // A critical hit, an explosion or a simple bullet draws the larger splash.
    const bool isHeavy =
        info.criticalDamage > 0 || info.type == DamageType::Boom || info.type == DamageType::SimpleBullet;
    // Turns the blood toward whoever struck, or along the enemy's own rotation if nobody is named.
    const Quat facing = info.fromEntity ? LookRotation(info.fromEntity->Object()->Position() - Object()->Position())
                                        : Object()->Rotation();
    EffectPlayInfo blood;
    blood.Name = isHeavy ? kHeavyBlood : kLightBlood;
    blood.Duration = kBloodTime;
    // The frame has to match the position below: a known hit point is in world space, while the
    // offset from the table is relative to the enemy.
    blood.PositionRelativeType = info.hitPosition ? RelativeType::World : RelativeType::Self;
    blood.Position = info.hitPosition.value_or(GetBossInfo()->OnDmageEffectPositionOffset);
    blood.Rotation = ToEuler(facing);
    EffectManager::PlayEffect(blood, Object());
}

// Death has two steps. This one stops everything and marks the enemy dead, and `AfterDeath` makes
// it fall, at once or when the death skill stops. Either flag turns away a second killing blow, so
// both steps run once in a life.
void BaseBossEntity::OnDeath(const DamageReceiveInfo& info) {
    if (m_isDeath || isOnDeath) return;
    isOnDeath = true;
    StopAllBehaviour();
    m_isDeath = true;
    if (GetBossInfo()->hPShowID > 0) ShowHudBar(false);
    if (!CastDeathSkill(info)) AfterDeath(info);
}

void BaseBossEntity::ShowHudBar(bool show) {
    const auto hud = GameProgressUIWindow::Instance();
    if (!hud) return;
    if (show) {
        hud->gameDialog->InitBossHpItem(this, GetBossInfo()->hPShowID);
    } else {
        hud->gameDialog->HideBossHpItem(this);
    }
}

// Returns true only if the cast really put the enemy in `SkillState`, in which case the skill's
// end calls `AfterDeath`. On false the caller does that at once. A negative index means no death
// skill, while 0 is a valid one.
bool BaseBossEntity::CastDeathSkill(const DamageReceiveInfo& info) {
    const int index = GetBossInfo()->OnDeathUsedSkillIndex;
    if (index < 0 || !Hero()) return false;
    const Shared<SkillContext> ctx = skillAble->CreateContext(Hero());
    ctx->handleEntityState = true;
    ctx->onStop += {this, [this, info] { AfterDeath(info); }};
    return UseSpecielSkill(skillAble->GetSkill(index), ctx) == BossStateType::SkillState;
}

void BaseBossEntity::AfterDeath(const DamageReceiveInfo& info) {
    // Cleared ahead of the early return, since `Init` does not reset it and `OnDeath` would ignore
    // the next life's killing blow.
    isOnDeath = false;
    if (!Object()->IsActive()) return;  // The level ended during its death skill.
    ChangeState(BossStateType::Death, {info});
    // The list is emptied before its handlers run, so one that hooks itself again meanwhile is
    // kept for the next life. Everyone else must hook again, as `UAVControlCenter` does at each
    // init.
    std::exchange(onDeathAction, {})();
    EventCenter::Broadcast(MyEventType::EnemyDeath, Ref<BaseBossEntity>(this));
    // A death without damage leaves no loot.
    if (info.damage > 0 && dropProp) RollDrops();
    SetOffKillBuffs();
}

void BaseBossEntity::RollDrops() {
    try {
        dropProp->GetDropProp(0);
    } catch (const std::exception& error) {
        Log::Error(std::string("掉落道具出现异常") + error.what());
        throw;
    }
}

// For each kill buff the hero carries, damage goes off where this enemy lies, 0.1 seconds later.
// The buff's data is captured now, so it still works if the hero loses the buff meanwhile. The
// hero is checked again then, and the position is read only at that moment.
void BaseBossEntity::SetOffKillBuffs() {
    const Ref<PlayerEntity> hero = Hero();
    if (!hero || !hero->buffAble) return;
    for (const char* name : kKillBuffs) {
        const Shared<BuffHandle> carried = hero->buffAble->GetHandle(name);
        if (!carried) continue;
        const auto explode = [this, hero, buff = carried->info.As<BuffInfo_KillDoDamage>()] {
            if (hero) buff->DoDamage(nullptr, hero, Object()->Position());
        };
        CoroutineManager::WaitForSeconds(kKillBuffDelay, {this, explode});
    }
}

}  // namespace game
