#pragma once

#include "actors/enemies/states/moving_states.h"

// The bosses that have one set of skills for a hero who is near, and another for one who is far.
namespace game {

/// Which skills are for which distance.
class FarNearBossInfo : public BossInfo {
public:
    void Describe(Fields& fields) override;

    float RemoteMinRange = 10;  ///< Beyond this the hero is far.
    std::vector<int> meleeSkillIndexs;
    std::vector<int> remoteSkillIndexs;
};

class Boss05Info : public FarNearBossInfo {};
class Boss0602Info : public FarNearBossInfo {};

/// Base of these bosses.
class FarNearBossEntity : public BaseBossEntity {
public:
    Shared<Skill> GetAttackSkill(Shared<SkillContext> ctx) override;
    /// Throws if it has no far skills.
    virtual Shared<Skill> GetRemoteSkill() = 0;
    /// One of the near skills at random, or else a far one.
    virtual Shared<Skill> GetMeleeSkill();

protected:
    const FarNearBossInfo& Ranges() const { return *baseInfo.As<FarNearBossInfo>(); }
};

/// From afar it uses its skill runner's own selection.
class Boss05Entity : public FarNearBossEntity {
public:
    Shared<Skill> GetRemoteSkill() override;
};

/// From afar it uses whichever far skill is ready soonest.
class Boss06Entity : public FarNearBossEntity {
public:
    Shared<Skill> GetRemoteSkill() override;
};

/// A chase during which the boss carries its `runBuffs`.
template <class Kind>
class BuffedPursueState : public BossPursueState {
public:
    using BossPursueState::BossPursueState;

    void EnterState(const Args& pars) override;
    void ExitState() override;
};

/// A `Boss05Entity` that is buffed while it runs.
class Boss0504Entity : public Boss05Entity {
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> runBuffs;

private:
    void InitFsmManager() override;
};

/// A `Boss06Entity` that is buffed while it runs.
class Boss0602Entity : public Boss06Entity {
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> runBuffs;

private:
    void InitFsmManager() override;
};

using Boss0504EntityRunState = BuffedPursueState<Boss0504Entity>;
using Boss0602EntityRunState = BuffedPursueState<Boss0602Entity>;

}  // namespace game
