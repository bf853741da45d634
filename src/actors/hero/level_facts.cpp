/*
 * Answers questions about the current level by asking the managers afresh on each call, so no
 * answer outlives a change of level or task.
 */
#include "actors/hero/level_facts.h"

#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/loading/level_manager.h"
#include "level/tasks/task_info.h"
#include "level/tasks/task_manager.h"

namespace game::level_facts {

bool IsOnFoot() {
    const Ref<GameManager> game = GameManager::Instance();
    return !game || game->gameMode == GameMode::RoleMode;
}

bool IsFashionShow() { return LevelManager::Instance().IsFashionShow(); }

bool IsCutsceneTask() {
    const Shared<TaskSystem>& task = TaskManager::Instance().presentTask;
    // Looks at the first condition alone; a cutscene further down the list does not count.
    return task && !task->taskConditions.empty() && task->taskConditions.front().id == "Animation";
}

bool EndsWithAFight() {
    const auto& tasks = LevelDataManager::Instance().levelConfig->levelInfo->_taskList;
    // An empty task list or condition list means no fight, and back() and front() must not be
    // called on one.
    if (tasks.empty() || tasks.back()->taskConditions.empty()) return false;
    return tasks.back()->taskConditions.front()->taskType == TaskType::KillBoss;
}

int Number() { return LevelManager::Instance().level; }

Shared<LevelConfig> Row() { return LevelDataManager::Instance().levelConfig->levelConfigTable; }

}  // namespace game::level_facts
