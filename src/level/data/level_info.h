#pragma once

#include "foundation/prelude.h"
#include "foundation/types/level_difficulty.h"
#include "foundation/types/level_types.h"
#include "level/drops/drop_prop.h"

namespace game {

class CarConfig;
class CreatInfo;
class FindInfo;
class GameMapInfo;
class GuideInfo;
class KillInfo;
class ListeningInfo;
class TaskInfo;

/// A level's scene, and the pairs of map chunk and enemies from which one is picked for each visit.
class MapGroupsInfo : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string mapFrameworkName;
    bool isBuffLevel =
        false;  ///< A merchant waits here; the first pair is for a wounded hero, the second for a fit one.
    std::vector<Shared<KillInfo>> mapKillInfos;
};

/// The data asset of one level.
class LevelInfo : public Asset {
public:
    static std::string AddressOf(int chapter, int level, LevelDifficulty difficulty);

    void Describe(Fields& fields) override;

    const std::string& sceneName() const;

    std::string levelName;
    GameMode gameMode = GameMode::RoleMode;
    LevelType levelType = LevelType::Battle;
    int gameTime = 0;  ///< The seconds allowed, where time counts.
    int bgmID = 0;
    int xp = 0;  ///< In-level experience, granted at the exit.
    bool isDropHamburger = false;
    Shared<MapGroupsInfo> mapGroupsInfo;
    Shared<GuideInfo> guideInfo;
    Shared<FindInfo> findInfo;
    Shared<CreatInfo> creatInfo;
    Shared<ListeningInfo> listeningInfo;
    std::vector<LevelPropDrop> propDropInfos;  ///< By difficulty; filled from the drop tables at every load.
    Shared<CarConfig> carConfig;
    Shared<GameMapInfo> gameMapInfo;
    std::vector<Shared<TaskInfo>> _taskList;
};

}  // namespace game
