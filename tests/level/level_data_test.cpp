/*
 * Loads the data of levels without playing them and checks the run record, the choice of merchant,
 * the order of tasks and the maps. Load sets the position in Levels() and waits for LoadData to
 * report back, after which Data() holds the level's configuration. The run record outlives a load,
 * so the order of loads within a test matters. The last two tests go through the shipped levels
 * and use ExpectWalkable to search a path to each enemy and goal.
 */
#include "engine/navigation/navigation.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/tables/content_help.h"
#include "level/data/level_prop.h"
#include "level/level_fixture.h"
#include "level/map/game_map_info.h"
#include "level/tasks/find_info.h"
#include "level/tasks/kill_info.h"
#include "level/tasks/task_info.h"
#include "playerdata/save/save_data_manager.h"

namespace game::testing {
namespace {

class LevelDataTest : public LevelFixture {
protected:
    void SetUp() override { Boot(); }

    // The callback must have come exactly once after three frames. A failed assertion here leaves
    // only this helper, and the test itself goes on.
    void Load(int chapter, int level, LevelDifficulty difficulty = LevelDifficulty::Normal) {
        Levels().chapter = chapter;
        Levels().level = level;
        Levels().difficulty = difficulty;
        int calls = 0;
        Data().LoadData([&calls] { ++calls; });
        session->RunFrames(3);
        ASSERT_EQ(calls, 1);
    }

    /// Every enemy, and every place that the hero is sent to, can be reached from the start.
    void ExpectWalkable(const KillInfo& fight, const std::string& folder) {
        const Ref<SceneObject> chunk = Instantiate(ResMgr::LoadAsset<SceneObject>(folder + fight.mapChunkName));
        // Gives the new chunk a frame to take its place in the navigation before paths are
        // searched.
        session->RunFrames();
        std::vector<Vec3> places;
        for (const Shared<KillGroup>& group : fight.killGroups) {
            for (const Shared<KillWave>& wave : group->killObjects) {
                for (const Shared<KillObject>& enemy : wave->killObjects) places.push_back(enemy->position);
            }
        }
        // These places come from the level that is loaded at the moment, so the fight passed in
        // must belong to the same level.
        for (const Shared<FindObjectInfo>& find : Data().levelConfig->levelInfo->findInfo->findObjectInfos) {
            places.push_back(ContentHelp::FindLevelPropContent(find->levelPropConfigId)->InitPos);
        }
        for (const Vec3& place : places) {
            const NavPath path = Navigation::CalculatePath(Data().levelConfig->levelConfigTable->PlayerPos, place);
            // The end of the path is measured as well, as a path may stop at the nearest point
            // that can be reached.
            EXPECT_TRUE(path.complete && Distance(path.corners.back(), place) < 1)
                << fight.mapChunkName << " at " << place.x << ", " << place.z;
        }
        // Removed at once, so that its obstacles do not stand in the way when the next chunk is
        // checked.
        chunk->DestroyNow();
    }
};

TEST_F(LevelDataTest, TheFirstLevelStartsARunAndLaterOnesCarryItOn) {
    // A later level only reads the stored record, and without one the maximum health stays 0.
    Load(1, 2);
    EXPECT_EQ(RunRecord().MaxHP(), 0) << "nothing has been stored";

    Load(1, 1);
    EXPECT_EQ(RunRecord().HP(), UserDataManager::GetUserData().maxHP);
    RunRecord().SetHP(120);
    RunRecord().SetDiaResurgence(1);
    RunRecord().SetResurgence(2);
    // Each setter has stored its change by now. DiaResurgence is kept under the name
    // videoResurgence.
    EXPECT_EQ(Do("saved Level_PlayerInfo").Get("value").AsText(),
              R"({"hp":120.0,"resurgence":2,"videoResurgence":1,"fMaxHP":500.0})");

    Load(1, 2);
    EXPECT_EQ(RunRecord().HP(), 120);
    EXPECT_EQ(RunRecord().DiaResurgence(), 1);

    // Loading the first level again throws the old run away: full health and three revivals.
    Load(1, 1);
    EXPECT_EQ(RunRecord().HP(), RunRecord().MaxHP());
    EXPECT_EQ(RunRecord().Resurgence(), 3);
}

TEST_F(LevelDataTest, AHeroBelowHalfHealthMeetsTheDoctor) {
    Load(1, 1);
    // Exactly half is still enough for the usual merchant, so the limit is tested at 0.49 and 0.5.
    // Each merchant has her own map group.
    for (const auto& [share, merchant, group] : {std::tuple(0.49f, "NpcGirl_004", 0), {0.5f, "NpcGirl_003", 1}}) {
        RunRecord().SetHP(RunRecord().MaxHP() * share);
        Load(1, 5);
        LevelConfigData& config = *Data().levelConfig;
        EXPECT_EQ(config.BuffNpcName, merchant);
        EXPECT_EQ(config.killInfo(), config.levelInfo->mapGroupsInfo->mapKillInfos.at(group));
    }
}

TEST_F(LevelDataTest, OnceOnlyTasksThatAreDoneAreSkipped) {
    Load(1, 5);
    // The vector is a copy but the tasks in it are shared, so the flags set below reach the
    // level's own tasks.
    const std::vector<Shared<TaskInfo>> tasks = Data().levelConfig->levelInfo->_taskList;
    int completions = 0;
    EventCenter::Addlistener(MyEventType::CompleteLevelAllTask, Action<>(this, [&completions] { ++completions; }));
    for (const Shared<TaskInfo>& task : tasks) task->isFirstActivate = true;
    // Tasks are numbered from 1 here, while the vector starts at 0.
    EXPECT_EQ(Data().GetNextTaskIndex(1), 1);

    LevelPersistenData::SetLevelTaskState(*tasks.at(0), Levels());
    LevelPersistenData::SetLevelTaskState(*tasks.at(1), Levels());
    EXPECT_TRUE(SaveDataManager::GetBool("Chapter_1_Level_5_Task_Task2"));
    // With the first two done, the search from 1 passes over both and gives 3.
    EXPECT_EQ(Data().GetNextTaskIndex(1), 3);
    EXPECT_EQ(completions, 0);

    for (const Shared<TaskInfo>& task : tasks) LevelPersistenData::SetLevelTaskState(*task, Levels());
    // 0 means that no task is left, and only this outcome announces that the level is complete.
    EXPECT_EQ(Data().GetNextTaskIndex(1), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(LevelDataTest, ARunwayIsLoadedBeforeTheLevelGoesOn) {
    const auto runway = MakeShared<GameMapInfo>();
    // Changes the loaded asset itself, which is the one that LoadData will find for this level.
    ResMgr::LoadAsset<LevelInfo>(LevelInfo::AddressOf(1, 1, LevelDifficulty::Normal))->gameMapInfo = runway;
    Load(1, 1);  // Empty lists hold nothing up.

    // The map's number is written with two digits in its asset name, so 7 asks for Game_Map_07.
    Assets::Define("Runway/Game_Map_07", "tag: Map");
    Assets::Define("Runway/TestCrate", "tag: Obstacle");
    runway->neededMap = {7};
    runway->obstacleInfo = MakeShared<GameObstacleInfo>();
    runway->obstacleInfo->neededObstacle = {"TestCrate"};
    std::size_t loadedByThen = 0;
    // Counts at the moment of the callback: 2 means that the map piece and the obstacle were both
    // there before the level went on. A count taken after the frames could not show this.
    Data().LoadData([&loadedByThen] {
        loadedByThen = Data().levelEphemeral->levelMapRunway.size() + Data().levelEphemeral->mapRunwayObstacle.size();
    });
    session->RunFrames(3);
    EXPECT_EQ(loadedByThen, 2u);
    EXPECT_EQ(Data().levelEphemeral->levelMapRunway.at(0).id, 7);
    EXPECT_EQ(Data().levelEphemeral->mapRunwayObstacle.at(0)->Name(), "TestCrate");
}

TEST_F(LevelDataTest, AssaultEnergyIsClampedButAnnouncedAsGiven) {
    Load(1, 1);
    float announced = 0;
    EventCenter::Addlistener(MyEventType::AssaultChange, Action<float>(this, [&](float value) { announced = value; }));
    Data().levelEphemeral->SetAssaultEnergy(10050);
    EXPECT_EQ(Data().levelEphemeral->AssaultEnergy(), 10000);
    // Listeners get the value that was asked for, 50 above the one that is stored.
    EXPECT_EQ(announced, 10050);
}

TEST_F(LevelDataTest, NoCoverInAnyDistrictShutsInAnEnemyOrTheExit) {
    constexpr int kChunkFolders = 6;
    for (int chapter = 2; chapter <= 10; ++chapter) {
        // Six folders serve all chapters in turn: chapter 6 uses folder 6, chapter 7 starts again
        // at 1 and chapter 10 uses 4.
        const std::string folder = Format("MapAssets/Chapter_{0}/MC/", (chapter - 1) % kChunkFolders + 1);
        // Chapter 4 has 30 levels, the other chapters here 20.
        for (int level = 1; level <= (chapter == 4 ? 30 : 20); ++level) {
            Load(chapter, level);
            const Shared<LevelInfo> info = Data().levelConfig->levelInfo;
            if (info->gameMapInfo) continue;  // A chase has a road instead.
            for (const Shared<KillInfo>& fight : info->mapGroupsInfo->mapKillInfos) ExpectWalkable(*fight, folder);
        }
    }
}

TEST_F(LevelDataTest, EveryLevelOfTheFirstChapterAndTheShowLoadsAndCanBeWalked) {
    // Starts at 0, so the level before the first is covered too.
    for (int level = 0; level <= 20; ++level) {
        for (const auto difficulty :
             {LevelDifficulty::Nightmare, LevelDifficulty::Difficult, LevelDifficulty::Normal}) {
            Load(1, level, difficulty);
        }
        if (Data().levelConfig->levelInfo->gameMapInfo) continue;  // A chase has a road instead.
        for (const Shared<KillInfo>& fight : Data().levelConfig->levelInfo->mapGroupsInfo->mapKillInfos) {
            ExpectWalkable(*fight, "MapAssets/Chapter_1/MC/");
        }
    }
    // The show has four levels and a chunk folder of its own.
    for (int level = 1; level <= 4; ++level) {
        Load(1, level, LevelDifficulty::FashionShow);
        for (const Shared<KillInfo>& fight : Data().levelConfig->levelInfo->mapGroupsInfo->mapKillInfos) {
            ExpectWalkable(*fight, "MapAssets/FashionShow/MC/");
        }
    }
}

}  // namespace
}  // namespace game::testing
