/*
 * Loads the templates of a level and reports once when the last has arrived. LoadData works out
 * beforehand how many arrivals to expect, and each load counts one down, in whatever order they
 * finish. The runway pieces and the obstacles have countdowns of their own, each of which counts
 * as a single arrival in the outer one. LevelDataManager must already hold the level's
 * configuration, because the runway is looked up there.
 */
#include "level/data/level_ephemeral_data.h"

#include "foundation/assets/prefab_shotp.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/events/event_center.h"
#include "foundation/tables/content_manager.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/data/level_data_manager.h"
#include "level/loading/level_manager.h"
#include "level/map/game_map_info.h"

namespace game {

namespace {

constexpr int kChunkFolders = 6;  ///< The chapters after these share the folders of the first ones.
constexpr int kLastChapter = 10;

std::string ChunkAddress(const std::string& name) {
    const LevelManager& levels = LevelManager::Instance();
    if (levels.IsFashionShow()) return "MapAssets/FashionShow/MC/" + name;
    // Chapters 7 to 10 use the folders of 1 to 4, so chapter 8 reads Chapter_2. From chapter 11
    // on, the number is used unchanged.
    const bool sharesFolder = levels.chapter > kChunkFolders && levels.chapter <= kLastChapter;
    return Format("MapAssets/Chapter_{0}/MC/{1}", levels.chapter - (sharesFolder ? kChunkFolders : 0), name);
}

std::string HeroAddress() {
    return ContentManager::FindContent("Player", ContentManager::Instance().dicPrefabShotp)->strPath;
}

/// Calls `then` at the `count`th call of the result, or at once if there is nothing to wait for.
Action<> AfterCalls(int count, Action<> then) {
    // Without this, an empty list would never call back, as nothing would arrive to count.
    if (count == 0) then();
    // The count is shared, so every copy of this action counts down the same number.
    return [left = MakeShared<int>(count), then] {
        if (--*left == 0) then();
    };
}

}  // namespace

// Only the progress values are described; the templates are left out and have to be loaded again.
void LevelEphemeralData::Describe(Fields& fields) {
    fields("taskProgress", taskProgress);
    fields("killWave", killWave);
    fields("assaultEnergy", assaultEnergy);
}

void LevelEphemeralData::LoadData(const std::string& mapChunkName, Action<> callBack) {
    levelDataManager = &LevelDataManager::Instance();
    const bool needsHero = !GameChapterManager::Instance().playerEntity;
    const bool needsRunway = static_cast<bool>(Runway());
    // One for the chunk, one for a missing hero, two for a runway: a first level with a runway
    // waits for four. A load added below must be added here too, or the callback comes too early.
    const Action<> arrived = AfterCalls(1 + (needsHero ? 1 : 0) + (needsRunway ? 2 : 0), std::move(callBack));
    // Takes a pointer to the member to fill. The field is set before the arrival is counted, so it
    // is ready when the callback runs.
    const auto loadInto = [&](Ref<SceneObject> LevelEphemeralData::*field, const std::string& address) {
        ResMgr::LoadAssetSync<SceneObject>(address, {this, [=, this](Ref<SceneObject> original) {
                                                         this->*field = original;
                                                         arrived();
                                                     }});
    };

    loadInto(&LevelEphemeralData::levelMapChunk, ChunkAddress(mapChunkName));
    if (needsHero) loadInto(&LevelEphemeralData::playerObject, HeroAddress());
    if (needsRunway) {
        LoadRunway(arrived);
        LoadRunwayObstacle(arrived);
    }
}

void LevelEphemeralData::LoadRunway(Action<> callBack) {
    const std::vector<int> pieces = Runway()->neededMap;
    // Emptied before the countdown is made, since with no pieces that calls back at once.
    levelMapRunway.clear();
    const Action<> arrived = AfterCalls(Count(pieces), std::move(callBack));
    for (const int id : pieces) {
        const auto keep = [this, id, arrived](Ref<SceneObject> piece) {
            // Pieces are stored in order of arrival, so look them up by id and not by position.
            levelMapRunway.push_back({id, piece});
            arrived();
        };
        ResMgr::LoadAssetSync<SceneObject>(Format("Runway/Game_Map_0{0}", id), {this, keep});
    }
}

void LevelEphemeralData::LoadRunwayObstacle(Action<> callBack) {
    const Shared<GameObstacleInfo> schedule = Runway()->obstacleInfo;
    // A runway without a schedule counts as having no obstacles, and the callback still runs.
    const std::vector<std::string> names = schedule ? schedule->neededObstacle : std::vector<std::string>();
    mapRunwayObstacle.clear();
    const Action<> arrived = AfterCalls(Count(names), std::move(callBack));
    for (const std::string& name : names) {
        const auto keep = [this, name, arrived](Ref<SceneObject> obstacle) {
            // The list keeps no names beside the objects, so the object itself carries the name
            // from the schedule.
            obstacle->SetName(name);
            mapRunwayObstacle.push_back(obstacle);
            arrived();
        };
        ResMgr::LoadAssetSync<SceneObject>("Runway/" + name, {this, keep});
    }
}

Shared<GameMapInfo> LevelEphemeralData::Runway() const {
    return LevelDataManager::Instance().levelConfig->levelInfo->gameMapInfo;
}

void LevelEphemeralData::SetAssaultEnergy(float value) {
    assaultEnergy = Clamp(value, 0, kMaxAssaultEnergy);
    EventCenter::Broadcast(MyEventType::AssaultChange, value);
}

}  // namespace game
