#pragma once

#include "actors/enemies/states/base_boss_state.h"

namespace game {

/// The table row of a `Boss02Entity`: how far it may wander after a cast.
class Boss02Info : public BossInfo {
public:
    void Describe(Fields& fields) override;

    Vec2 randomMoveDistance{5, 15};  ///< The least and the most that it wanders, on each axis.
};

/// An enemy that changes its place once after each cast.
class Boss02Entity : public BaseBossEntity {
public:
    std::string AutoChangeState(bool ignoreSign) override;
    std::string ChangeToSkillCantUseState(Shared<SkillContext> ctx, Shared<Skill> skill) override;

private:
    void InitFsmManager() override;

    bool isRandomMove = false;  ///< It has wandered since its last cast.
};

/// Runs to a random place nearby, and gives up if it gets stuck. Takes {least distance, greatest distance}.
class BossRandomMoveState : public BaseBossState {
public:
    using BaseBossState::BaseBossState;

    void EnterState(const Args& pars) override;
    void UpdateState() override;
    void ExitState() override;

private:
    void RandomMove(float least, float most);

    Vec3 m_toPosition{};
    Vec3 m_lastPosition{};
};

}  // namespace game
