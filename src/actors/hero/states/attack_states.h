#pragma once

#include "actors/hero/states/hero_state.h"

namespace game {

class BaseBossEntity;
class BaseEntity;
class TimeManager;

/// Stands and looks for a target. Entered with true, it waits a moment before it attacks.
class StandState : public HeroState {
public:
    using HeroState::HeroState;
    void EnterState(const Args& pars) override;
    void UpdateState() override;
    void ExitState() override;

    /// Arms the hero for close combat instead.
    void SetUpMelee();

private:
    /// Returns whether there is a target.
    bool StartLooking();
    void LookAfterDelay();
    bool CheckWeapon();
    void Attack();

    bool startIsAttack = false;
    Shared<TimeManager> lookTimer;
};

/// Attacks one target again and again, entered with that target and whether it is in range. The death god now and then
/// spins instead, firing all round.
class NormalAttackState : public HeroState {
public:
    NormalAttackState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj);
    void EnterState(const Args& pars) override;
    void UpdateState() override;
    void ExitState() override;
    bool CanChangeState(const std::string& nextStatename) override;

    Ref<BaseEntity> lockEntity;
    bool isAtkRange = false;

private:
    void Decide();
    void Chase();
    void StartAttack();
    void EndAttack();

    bool WantsToSpin() const;
    void StartSpin();
    void Spin();
    void EndSpin();

    Ref<BaseBossEntity> baseEntities;  ///< The target.
    bool isAtk = true;                 ///< It is between two attacks.
    bool isMove = false;               ///< It is closing in for a melee attack.
    float atkSpeed = 0;

    bool bSiShenShooter = false;  ///< It is spinning.
    Quat defaultRot;
    float fShootAngle = 0;
    float fSiShenSpeed = 520;   ///< Degrees a second.
    float fInvaterTime = 0.2f;  ///< Since the spin's last shot.
    float fInvaterMax = 0.01f;
    float fSiShenAtkCountdown = 0;  ///< Since the last spin.
    std::string strWeapon;          ///< The subclass that was worn at the first attack.
};

}  // namespace game
