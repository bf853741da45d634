#pragma once

#include "combat/damage/damage_info.h"
#include "combat/entity/base_info.h"
#include "combat/entity/entity_type.h"
#include "foundation/singletons/pause_able.h"
#include "foundation/update/update_able.h"

namespace engine {
class CharacterController;
}

namespace game {

class AIMoveAble;
class BuffAble;
class Creat;
class FigureInfoItem;
class FsmManager;
class HittedMatEffect;
class KillObject;
class PlayerAnimator;
class RotationAble;
class TableBossInfo;

/// The component at the root of everything that fights. It gathers the actor's parts, and takes damage, heals, pauses
/// and is knocked back. It does not listen to `GamePause` itself.
class BaseEntity : public Component, public IPauseAble, public ITimeScaleAble {
public:
    // The states that an actor with receive-attack points passes through as its health falls
    static constexpr const char* kFirstDeathStage = "BossDeath1State";
    static constexpr const char* kSecondDeathStage = "BossDeath2State";

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    /// Restores the receive-attack points. The arguments are for the subclasses, which call this first.
    virtual void Init(Shared<TableBossInfo> tableBossInfo, Shared<KillObject> killObject, Shared<Creat> creat);

    /// Returns the state that it is in afterwards; "" without a state machine.
    virtual std::string ChangeState(const std::string& stateName, const Args& pars = {});
    std::string FsmStateType() const;

    /// Takes the final damage of a hit. Hits are dealt through `DamageManager`.
    virtual void ReceiveDamage(const DamageReceiveInfo& info);
    /// Runs at every hit that leaves it without health, so also on one that is dead already.
    virtual void OnDeath(const DamageReceiveInfo& /*info*/) {}
    virtual void AddHp(float addHp, AddHpFromType fromType = AddHpFromType::Default);
    virtual void PlayAddHpEffect(AddHpFromType fromType);

    // Around a forced movement
    virtual void DisablePhysic() {}
    virtual void EnablePhysic() {}

    /// Pushes the controller at the velocity `motion`, whatever the pause or the entity's time scale.
    virtual void Repel(Ref<CharacterController> controller, Vec3 motion, float duration, Action<> callBack = {});

    /// Logs an error if so.
    bool GetBaseInfoIsNull() const;
    bool GetStamina(float needStamina) const;

    bool IsThisPausing() const override { return isThisPausing; }
    /// Resuming sets the time scale to 1, whatever it was before.
    void PausingThis(bool isPausing) override;
    float TimeScale() const override { return timeScale; }
    /// Reaches the animator, the mover and the rotation.
    void SetTimeScale(float scale) override;

    EntityInfoType EntityType = EntityInfoType::Player;
    Shared<FsmManager> fsmManager;
    Ref<PlayerAnimator> animator;
    Ref<AIMoveAble> moveAble;
    Ref<RotationAble> rotationAble;
    Ref<BuffAble> buffAble;
    std::vector<Ref<SceneObject>> traSkill1TipPos;  ///< What effects with a holder index hang under.
    Ref<BaseInfo> baseInfo;
    Shared<HittedMatEffect> hittedMatEffect;
    Ref<FigureInfoItem> figureInfo;
    int FlowFontSize = 65;                           ///< Of the damage numbers over it; 0 or less shows none.
    Event<> CloseHpAction;                           ///< Before it loses health.
    Event<> AddHpAction;                             ///< Before it heals.
    std::vector<Ref<SceneObject>> traRecvAttack;     ///< Points to aim at; an actor that has some dies in stages.
    std::vector<Ref<SceneObject>> vecTraRecvAttack;  ///< Those that are left.
    float testTimeScale = 1;                         ///< Applied when it is written while the game runs.

protected:
    /// Takes each part that the template left empty from its own object.
    void Awake() override;

private:
    void EnterDeathStage();

    bool isThisPausing = false;
    float timeScale = 1;
    float appliedTestTimeScale = 1;
};

/// A component that stands for an entity when it is found from a collider.
class IBaseEntity {
public:
    virtual ~IBaseEntity() = default;
    virtual Ref<BaseEntity> baseEntity() = 0;
};

}  // namespace game
