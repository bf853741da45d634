/*
 * Maps the level assets to their stored fields and builds the address under which a level is
 * found. The registered types are filled through their Describe methods, so a member that is not
 * named there keeps its default until other code sets it.
 */
#include "level/data/level_info.h"

#include "actors/cars/car_config.h"
#include "level/map/game_map_info.h"
#include "level/tasks/creat_info.h"
#include "level/tasks/find_info.h"
#include "level/tasks/guide_info.h"
#include "level/tasks/kill_info.h"
#include "level/tasks/listening_info.h"
#include "level/tasks/task_info.h"

namespace game {

REGISTER_ASSET(MapGroupsInfo);
REGISTER_ASSET(LevelInfo);

void MapGroupsInfo::Describe(Fields& fields) {
    fields("mapFrameworkName", mapFrameworkName);
    fields("isBuffLevel", isBuffLevel);
    fields("mapKillInfos", mapKillInfos);
}

// Difficulty matters only for the fashion show, which ignores the chapter; the other difficulties
// share one asset. Chapter 3, level 5 ends in "Chapter3/LevelConfig_Chapter_3_Level_5".
std::string LevelInfo::AddressOf(int chapter, int level, LevelDifficulty difficulty) {
    if (difficulty == LevelDifficulty::FashionShow) {
        return Format("Config/LevelConfigs/LevelConfig/FashionShow/LevelConfig_FashionShow_Level_{0}", level);
    }
    return Format("Config/LevelConfigs/LevelConfig/Chapter{0}/LevelConfig_Chapter_{0}_Level_{1}", chapter, level);
}

// The drop tables are left out on purpose of the stored fields: LevelConfigData fills them at each
// load.
void LevelInfo::Describe(Fields& fields) {
    fields("levelName", levelName);
    fields("gameMode", gameMode);
    fields("levelType", levelType);
    fields("gameTime", gameTime);
    fields("bgmID", bgmID);
    fields("xp", xp);
    fields("isDropHamburger", isDropHamburger);
    fields("mapGroupsInfo", mapGroupsInfo);
    fields("guideInfo", guideInfo);
    fields("findInfo", findInfo);
    fields("creatInfo", creatInfo);
    fields("listeningInfo", listeningInfo);
    fields("carConfig", carConfig);
    fields("gameMapInfo", gameMapInfo);
    fields("_taskList", _taskList);
}

const std::string& LevelInfo::sceneName() const {
    // An empty name is logged and still returned. The map groups must be present, and the
    // reference lives only as long as they do.
    if (mapGroupsInfo->mapFrameworkName.empty()) Log::Error("[MapGroupsInfo] 地图框架名字为空");
    return mapGroupsInfo->mapFrameworkName;
}

}  // namespace game
