/*
 * Supplies the text keys by which the enemies' state machine knows its states. StandardMachine
 * registers state classes under them, ChangeState asks for them, and the states' CanChangeState
 * methods compare the requested name with them. Those comparisons go through std::string; ==
 * between two of the bare constants would compare addresses, not text.
 */
#pragma once

/// The names of the enemies' states.
namespace game::BossStateType {

inline constexpr const char* UnActiveState = "UnActiveState";
inline constexpr const char* StandState = "StandState";
inline constexpr const char* PursueState = "PursueState";
inline constexpr const char* BackState = "BackState";
inline constexpr const char* SkillState = "SkillState";
inline constexpr const char* RoundsState = "RoundsState";
inline constexpr const char* Death = "Death";
inline constexpr const char* BearAttackState = "BearAttackState";
inline constexpr const char* BossOriginalState = "BossOriginalState";
inline constexpr const char* BossAwaitState = "BossAwaitState";
inline constexpr const char* BossRandomMoveState = "BossRandomMoveState";
inline constexpr const char* Boss02SkillSpaceState = "Boss02SkillSpaceState";
// The one constant whose text differs from its own name.
inline constexpr const char* BossOnPlayerDeath = "PlayerDeath";
inline constexpr const char* BossIntermediateState = "BossIntermediateState";
inline constexpr const char* BossOpeningState = "BossOpeningState";
// Like Death, this and BossDeath2State may cut short a running skill in BossSkillState.
inline constexpr const char* BossDeath1State = "BossDeath1State";
inline constexpr const char* BossDeath2State = "BossDeath2State";
inline constexpr const char* BossCarDefaultState = "BossCarDefaultState";
inline constexpr const char* BossWaitSkillTargetState = "BossWaitSkillTargetState";
inline constexpr const char* BossCarOnChangeMapState = "BossCarOnChangeMapState";

}  // namespace game::BossStateType
