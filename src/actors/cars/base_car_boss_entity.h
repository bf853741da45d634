#pragma once

#include "actors/enemies/base_boss_entity.h"

namespace game {

class BossCarAvoidance;
class BossCarLenzsLaw;
class CarDataProcessing;

class BaseCarBossInfo : public BossInfo {};

/// An enemy that is a car. It races beside the hero and casts its skills at it. It never flinches, but a hit from the
/// hero makes it swerve and changes its speed.
class BaseCarBossEntity : public BaseBossEntity {
public:
    void Describe(Fields& fields) override;

    using BaseBossEntity::Init;
    void Init(const BossSetting& setting) override;

    std::string ChangeState(const std::string& stateName, const Args& pars = {}) override;
    std::string AutoChangeState(bool ignoreSign) override;
    std::string ChangeToSkillCantUseState(Shared<SkillContext> ctx, Shared<Skill> skill) override;
    void ReceiveDamage(const DamageReceiveInfo& info) override;

    void OnPlayerDeath() override { GiveUp(); }
    void OnCompleteLevelAllTask() { GiveUp(); }
    /// The runway is about to be moved back.
    bool IsNearMapChange() const;

    Ref<CarDataProcessing> carMoveAble;
    Ref<CharacterController> carMoveController;  ///< Not read.
    Ref<BossCarLenzsLaw> carLenzs;               ///< May be empty.
    Ref<BossCarAvoidance> carAvoidance;

protected:
    void InitFsmManager() override;
    void SetComponentInfo() override;
    void StopAllBehaviour() override;

private:
    void Swerve(Vec3 hitFrom);
    void GiveUp();
    void LetHeroThrough(bool through);
};

}  // namespace game
