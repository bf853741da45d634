#pragma once

#include "foundation/types/level_difficulty.h"
#include "level/data/level_config.h"
#include "level/data/level_info.h"

namespace game {

class GetBuffInfo;
class SpecialRoomInfo;

/// What is fixed about the loaded level. It is made anew for every level.
class LevelConfigData {
public:
    static constexpr const char* kDoctor = "NpcGirl_004";
    static constexpr const char* kArmsDealer = "NpcGirl_003";

    /// Loads the level that `LevelManager` names, with its tables, and tells `LoadingManager` its scene.
    void LoadData(const Action<>& action);

    /// The map chunk and enemies of this visit. The first call picks them.
    Shared<KillInfo> killInfo();
    /// Empty in the fashion show.
    LevelPropDrop GetPropDropInfo(LevelDifficulty diff) const;

    Shared<LevelInfo> levelInfo;
    Shared<LevelConfig> levelConfigTable;
    LevelPropDrop propDropInfo;
    Shared<GetBuffInfo> getBuffInfo;
    Shared<SpecialRoomInfo> specialRoomInfo;
    bool resetKillInfo = true;
    Shared<KillInfo> m_killInfo;
    std::string BuffNpcName;  ///< The merchant of a buff level.

private:
    Shared<KillInfo> PickKillInfo();
};

}  // namespace game
