#pragma once

/// The saved entries from which an interrupted run is continued. `GameManager::SaveGame` writes them; they are never
/// deleted, only `kIsWaiting` is cleared.
namespace game::resume {

inline constexpr const char* kChapter = "ResumeGameData2";
inline constexpr const char* kLevel = "ResumeGameData3";
inline constexpr const char* kRunRecord = "ResumeGameData4";    ///< `LevelPersistenData`
inline constexpr const char* kLevelState = "ResumeGameData5";   ///< `LevelEphemeralData`; never read.
inline constexpr const char* kIsWaiting = "ResumeGameData6";    ///< A flag.
inline constexpr const char* kLoot = "ResumeGameData7";         ///< `GameGetAward`
inline constexpr const char* kBuffs = "ResumeGameData8";        ///< `BuffAble::HandleSaveDataList`
inline constexpr const char* kMoneyBonus = "ResumeGameData9";   ///< A float.
inline constexpr const char* kDifficulty = "ResumeGameData10";  ///< The number of a `LevelDifficulty`.
inline constexpr const char* kScene = "ResumeGameData11";

}  // namespace game::resume
