#pragma once

#include "combat/entity/base_entity.h"
#include "foundation/fsm/fsm_manager.h"

namespace engine {
class SphereCollider;
}

namespace game {

class BaseNpcEntity;
class LevelProp;

/// The names of the NPCs' states.
namespace NpcState {
inline constexpr const char* StandState = "StandState";
inline constexpr const char* FollowState = "FollowState";
inline constexpr const char* SeekHelpState = "SeekHelpState";
inline constexpr const char* NoActivationState = "NoActivationState";
inline constexpr const char* IntroduceState = "IntroduceState";
}  // namespace NpcState

/// An NPC's attributes.
class NpcInfo : public BaseInfo {
public:
    Shared<LevelProp> levelProp;  ///< Where it was placed.
};

/// What an NPC's states share.
struct BaseNpcEntityFSMCtx {
    Ref<BaseNpcEntity> SelfEntity;
    Ref<PlayerAnimator> Animator;
};

/// Base of the characters that a task places and gives their cues.
class BaseNpcEntity : public BaseEntity, public IBaseEntity {
public:
    using Machine = ContextFsmManager<BaseNpcEntityFSMCtx>;

    void Describe(Fields& fields) override;
    Ref<BaseEntity> baseEntity() override { return this; }

    using BaseEntity::Init;
    /// Without a placement it takes no cues.
    virtual void Init(Shared<Creat> setting_Creat, Shared<LevelProp> setting_LevelProp);
    virtual void BehaviorTaskListener(int id);
    /// It stays where it is.
    void OnDeath(const DamageReceiveInfo& info) override;

    bool IsDeath() const { return m_isDeath; }
    Ref<NpcInfo> BaseNpcInfo() const { return baseInfo.As<NpcInfo>(); }
    Shared<Machine> NpcFsmManager() const { return fsmManager.As<Machine>(); }
    void SetNpcFsmManager(Shared<Machine> machine) { fsmManager = std::move(machine); }

    float moveSpeed = 0;
    Event<Ref<BaseEntity>> onDeathAction;
    std::string bossObjectName;  ///< Its type in the pool.

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnCreate();
    virtual void InitFsmManager() = 0;
    virtual void GetAndAddComponent() {}
    virtual void SetComponentInfo();
    virtual void CreateFigureInfo() {}

    Shared<Creat> m_creat;
    Ref<SphereCollider> m_overlapCollidier;

private:
    void HideBar();

    bool m_isDeath = false;
};

/// Brings NPCs into the level.
class NpcEntityFactory {
public:
    static void CreateNpcEntity(const std::string& name, Shared<Creat> setting_Creat,
                                Shared<LevelProp> setting_LevelProp, Action<Ref<BaseNpcEntity>> complete);
};

}  // namespace game
