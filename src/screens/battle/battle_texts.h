#pragma once

/// The texts of the screens of a level; they are in content/ConfigTable/Language.d/battle_screens.table.
namespace game::text {

// The HUD
inline constexpr int kObjective = 33500;  ///< Goes before the task's caption.
inline constexpr int kObjectiveCount = 33501;
inline constexpr int kObjectiveTime = 33502;
inline constexpr int kFindTheWay = 33503;  ///< Until a task has an objective to show.

// The buff choice
inline constexpr int kChooseBuff = 10086;
inline constexpr int kFreeRefresh = 10087;
inline constexpr int kDoublePowerTitle = 1510;
inline constexpr int kDoubleBuff = 1511;
inline constexpr int kExtraBuff = 1512;
inline constexpr int kDoubleBuffHint = 1513;
inline constexpr int kExtraBuffHint = 1514;

// The settlement
inline constexpr int kChapterReached = 1506;  ///< {0} chapter.

}  // namespace game::text
