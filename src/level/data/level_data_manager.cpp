/*
 * Runs the loading of a level as a chain of callbacks: new records, an optional resume snapshot,
 * the level's tables, the map and hero, effects, flying objects and pickups, and then the caller's
 * action. Later links read what earlier ones stored in the three records, so the order matters.
 * The same records later tell which task comes next.
 */
#include "level/data/level_data_manager.h"

#include "combat/effects/effect_manager.h"
#include "combat/projectiles/flying_object_manager.h"
#include "foundation/events/event_center.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/resume_keys.h"
#include "level/drops/prop_manager.h"
#include "level/experience/xp_info.h"
#include "level/loading/level_manager.h"
#include "level/loading/loading_manager.h"
#include "level/tasks/kill_info.h"
#include "level/tasks/task_info.h"
#include "playerdata/save/save_data_manager.h"
#include "screens/lobby/keep_fight_tip_window.h"

namespace game {

void LevelDataManager::LoadData(Action<> action) {
    levelConfig = MakeShared<LevelConfigData>();
    levelPersisten = LevelPersistenData::ForLevel(LevelManager::Instance().level);
    levelEphemeral = MakeShared<LevelEphemeralData>();

    // A waiting snapshot is not enough; the keep flag of the tip window must be set as well.
    bIsResumeGame = SaveDataManager::GetBool(resume::kIsWaiting) && KeepFightTipWindow::bIsKeep;
    // Must come before the tables load, which depend on the restored difficulty, and before
    // killInfo, which may depend on the restored health.
    if (bIsResumeGame) RestoreSnapshot();

    const Action<> finish(this, [this, action] {
        // Cleared only when everything has arrived, so a load that is cut short leaves the
        // snapshot waiting.
        if (bIsResumeGame) SaveDataManager::SetBool(resume::kIsWaiting, false);
        action();
    });
    const Action<> afterMap(this, [this, finish] { LoadCombatAssets(finish); });
    // Capturing by reference works only because LevelConfigData::LoadData calls this before it
    // returns. The callbacks that may run later hold copies.
    levelConfig->LoadData([&] { levelEphemeral->LoadData(levelConfig->killInfo()->mapChunkName, afterMap); });
}

void LevelDataManager::RestoreSnapshot() {
    // The flag serves one load; left set, it could restore a later snapshot unasked.
    KeepFightTipWindow::bIsKeep = false;
    levelPersisten = SaveDataManager::GetObject<LevelPersistenData>(resume::kRunRecord);
    levelPersisten->SetData();  // The next level reads these entries, not the snapshot.
    LevelManager::Instance().difficulty = static_cast<LevelDifficulty>(SaveDataManager::GetInt(resume::kDifficulty));
    LoadingManager::Instance().GameLevelScene = SaveDataManager::GetString(resume::kScene);
}

void LevelDataManager::LoadCombatAssets(Action<> action) {
    // The pool outlasts a level, and with it whatever was still in the air when the last one faded.
    FlyingObjectManager::RecoverAll();
    EffectManager::CompleteAllHandles();

    // Built first but run last: each loader gets the next step as its callback.
    const Action<> loadPickups = [action] { PropManager::Load(action); };
    EffectManager::LoadFX([loadPickups] {
        FlyingObjectManager::LoadFlyingObject(GameChapterManager::Instance().chapterDatas.chapterFlyingDeps,
                                              loadPickups);
    });
}

int LevelDataManager::GetNextTaskIndex(int progress) const {
    const LevelManager& levels = LevelManager::Instance();
    const std::vector<Shared<TaskInfo>>& tasks = levelConfig->levelInfo->_taskList;
    // Places count from 1. With three tasks and progress 2, a once-only second task that is
    // already done is passed over and 3 is returned; progress 4 goes straight to the broadcast.
    for (; progress <= Count(tasks); ++progress) {
        Log::Info(Format("完成第：当前任务：{0}，总数{1}。", progress, Count(tasks)));
        const TaskInfo& task = *tasks.at(progress - 1);
        if (!task.isFirstActivate || !LevelPersistenData::GetLevelTaskState(task, levels)) return progress;
    }
    EventCenter::Broadcast(MyEventType::CompleteLevelAllTask);
    Log::Info(Format("完成第：{0}关所有任务。", levels.level));
    return 0;
}

}  // namespace game
