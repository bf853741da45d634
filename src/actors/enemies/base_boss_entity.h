#pragma once

#include <limits>

#include "actors/enemies/boss_info.h"
#include "actors/enemies/boss_state_type.h"
#include "combat/entity/base_entity.h"

namespace engine {
class Renderer;
class SphereCollider;
}  // namespace engine

namespace game {

class BaseBossEntityFSMCtx;
class DropProp;
class PlayerEntity;
class Skill;
class SkillAble;
class SkillContext;
class TabelLevelBossEnhance;
class TaskEventArgs;
template <class T>
class ContextFsmManager;

using BossFsm = ContextFsmManager<BaseBossEntityFSMCtx>;

/// What brought an enemy in. A summoned one has neither record.
struct BossSetting {
    Shared<game::KillObject> KillObject{};  ///< Its place; with one it also drops loot.
    Shared<game::Creat> Creat{};            ///< With one it sleeps until a task starts.
};

/// Every enemy, from a street thug to a chapter's boss. `BossEntityFactory` brings it in and its spawner switches it
/// on. It rests until the alarm wakes it; from then on each state ends by asking `AutoChangeState` for the next.
class BaseBossEntity : public BaseEntity, public IBaseEntity {
public:
    static constexpr float kSightRange = 70;
    static constexpr float kAlarmRange = 30;

    void Describe(Fields& fields) override;
    Ref<BaseEntity> baseEntity() override { return this; }
    Ref<BossInfo> GetBossInfo() const { return baseInfo.As<BossInfo>(); }
    Shared<BossFsm> BossFsmManager() const;

    // Life in the pool
    using BaseEntity::Init;
    /// Makes it as good as new, for the level that is being played.
    virtual void Init(const BossSetting& setting);
    /// Switches it off and returns it to the pool.
    void Release();
    void SetKillObject(Shared<KillObject> spawn, Shared<TableBossInfo> tableBossInfo,
                       Shared<TabelLevelBossEnhance> enhance);
    /// Gives it the level's loot, if it came with a kill object.
    void SetDropProp();
    /// The same, whatever it came with.
    void SetDropProp(int propAssetId);

    /// One that is switched off stands still and takes no damage.
    bool IsActivate() const { return m_isActive; }
    void SetIsActivate(bool active);
    bool IsShowFigureInfo() const { return m_showFigureInfo; }
    /// Shows or hides its overhead bar, now or when that arrives.
    void SetIsShowFigureInfo(bool show);
    bool IsDeath() const { return m_isDeath; }
    /// From the killing blow until it falls, which its death skill may put off.
    bool IsOnDeathing() const { return isOnDeath; }

    // The alarm
    bool Wartime() const { return wartime; }
    /// Wakes it and every resting enemy near it, unless it is awake already.
    void BroadcastWarTime();
    /// Hears the alarm of `sender`; with false it goes back to listening.
    void SetWartime(Ref<BaseBossEntity> sender, bool b);
    virtual Ref<PlayerEntity> GetInSightRangePlayer();

    // The decision. Each of these returns the state that it is in afterwards.
    /// Chooses between casting, chasing, waiting and resting.
    virtual std::string AutoChangeState(bool ignoreSign);
    /// Casts that skill, whatever its range.
    virtual std::string UseSpecielSkill(Shared<Skill> skill, Shared<SkillContext> ctx);
    /// What it does while the chosen skill is in range but not ready.
    virtual std::string ChangeToSkillCantUseState(Shared<SkillContext> ctx, Shared<Skill> skill);
    /// The skill that the decision considers.
    virtual Shared<Skill> GetAttackSkill(Shared<SkillContext> ctx);

    virtual void OnPlayerDeath() { ChangeState(BossStateType::BossOnPlayerDeath); }
    void OnPlayerResurgence() { ChangeState(BossStateType::StandState); }

    void ReceiveDamage(const DamageReceiveInfo& info) override;
    void OnDeath(const DamageReceiveInfo& info) override;
    void DisablePhysic() override;
    void EnablePhysic() override;
    void Repel(Ref<CharacterController> controller, Vec3 motion, float duration, Action<> callBack = {}) override;
    void SetTimeScale(float scale) override;

    Ref<SkillAble> skillAble;
    std::string bossObjectName;  ///< Its key in the pool.
    Event<> onDeathAction;       ///< Raised once, as it falls, and then emptied.
    Event<> onInit;              ///< At the end of every `Init`, for the components beside it.
    Shared<KillObject> killObject;
    bool isCanRepel = true;  ///< False while it casts.
    bool m_isDeath = false;
    Shared<DropProp> dropProp;
    std::vector<Ref<Renderer>> meshRenderers;  ///< What flashes at a hit, each with all that is below it.
    Ref<SphereCollider> m_overlapCollidier;    ///< A trigger that is on while it lives.
    Ref<SceneObject> model;                    ///< Its first child, unless the template names one.

    // A template may set these, but the game does not read them
    float HpDJTD = 0, HpDJXS = 0, AtkDJTD = 0, AtkDJXS = 0;
    bool isCanBreakSkillByBatk = false;
    bool relaseOnDeath = true;

protected:
    void Awake() override;
    void OnDisable() override { SetIsActivate(false); }
    void OnDestroy() override { StopAllBehaviour(); }

    virtual void OnCreate();
    virtual void SetBossInfo(Shared<TableBossInfo> tableBossInfo, Shared<TabelLevelBossEnhance> enhance);
    virtual void SetComponentInfo();
    virtual void CreateFigureInfo();
    /// Builds the state machine, or restarts the one that it has.
    virtual void InitFsmManager();
    virtual void StopAllBehaviour();
    /// The decision is about to ask for a cast of that skill.
    virtual void BeforeCast(const Shared<Skill>& /*skill*/) {}

    /// Dead or alive.
    static Ref<PlayerEntity> Hero();
    /// Nothing if the hero is gone or dead.
    static Ref<PlayerEntity> LivingHero();

private:
    void RestoreInitBuffs();
    void SetCreat(Shared<Creat> creat);
    void TaskListener(const TaskEventArgs& e);
    void WakeForTask();
    void StopWaitingForTask();
    void ShowWithBar(bool show);
    void AdoptBar(Ref<SceneObject> bar);
    void DropBar();
    void ShowHudBar(bool show);
    void SetSolid(bool solid);
    void StopListening();

    void PrepareFlashes();
    void ShowHit(const DamageReceiveInfo& info);
    void Bleed(const DamageReceiveInfo& info);
    bool CastDeathSkill(const DamageReceiveInfo& info);
    void AfterDeath(const DamageReceiveInfo& info);
    void RollDrops();
    void SetOffKillBuffs();

    bool m_isActive = false;
    Shared<Creat> m_creat;
    bool m_showFigureInfo = false;
    bool isOnDeath = false;
    bool wartime = false;
    double m_lastPlayHitEffectTime = std::numeric_limits<double>::lowest();  ///< Calendar seconds.
    std::vector<Shared<HittedMatEffect>> flashes;                            ///< One for each of `meshRenderers`.
};

}  // namespace game
