/*
 * Gives shared states one spelling each, so that the code that registers a state and the code that
 * switches to it agree on the key. `FsmManager` takes these as `std::string` and looks a state up
 * by its characters, so changing a value here breaks each place that still spells the old name as
 * a literal.
 */
#pragma once

/// The names of the states that several state machines share.
namespace game::StateType {

inline constexpr const char* nullState = "NullState";
// The identifier starts in lower case but the value does not, and the value is what a lookup
// compares: "cameraMove" would be a different key.
inline constexpr const char* cameraMove = "CameraMove";
inline constexpr const char* CameraLockState = "CameraLockState";
inline constexpr const char* CameraDefaultState = "CameraDefaultState";
inline constexpr const char* CameraOnlookerState = "CameraOnlookerState";
inline constexpr const char* StandState = "StandState";
inline constexpr const char* BearAttackState = "BearAttackState";
inline constexpr const char* Death = "Death";
inline constexpr const char* RunState = "RunState";
inline constexpr const char* WalkState = "WalkState";
inline constexpr const char* RollState = "RollState";
inline constexpr const char* NormalAttackState = "NormalAttackState";
inline constexpr const char* AtkAwaitState = "AtkAwaitState";
inline constexpr const char* CrouchState = "CrouchState";
inline constexpr const char* ChangeGameMode = "ChangeGameMode";
inline constexpr const char* DriveState = "DriveState";
inline constexpr const char* FigureAtkState = "FigureAtkState";
inline constexpr const char* SquattingStand = "SquattingStand";
inline constexpr const char* BearControlStand = "BearControlStand";
inline constexpr const char* XiXueGuiStartState = "XiXueGuiStartState";
inline constexpr const char* XiXueGuiEndState = "XiXueGuiEndState";
inline constexpr const char* SiShenStartState = "SiShenStartState";
inline constexpr const char* NiuZaiStartState = "NiuZaiStartState";

}  // namespace game::StateType
