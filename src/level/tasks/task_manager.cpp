/*
 * Keeps the records of the level's tasks by id and passes events between them and the game.
 * `GetTask` makes a record from the level's list. A report enters at `TaskNext`, goes through
 * `MesManager` to `CheckTask` and on to the records, and one that completes comes back through
 * `FinishTask`.
 */
#include "level/tasks/task_manager.h"

#include "level/data/level_data_manager.h"
#include "level/tasks/task_info.h"

namespace game {

Shared<TaskInfo> TaskManager::PresentEntry() {
    const LevelDataManager& data = LevelDataManager::Instance();
    // `taskProgress` counts from 1 and the list from 0.
    return data.levelConfig->levelInfo->_taskList.at(data.levelEphemeral->taskProgress - 1);
}

void TaskManager::Init() {
    Object()->KeepAcrossScenes();
    MesManager::Instance().checkEvent += {this, &TaskManager::CheckTask};
}

void TaskManager::GetLevelTask(int /*chapter*/, int /*level*/, Action<> action) {
    for (const Shared<TaskSystem>& task : dictionary.Values()) task->Cancel();
    presentTask = nullptr;
    getLevelTastListEvent(1);
    action();
}

void TaskManager::GetTask(const std::string& taskID) {
    presentTask = MakeShared<TaskSystem>(taskID, *PresentEntry());
    dictionary[taskID] = presentTask;
    getEvent({.taskID = taskID});
}

void TaskManager::TaskNext(const std::string& taskId, int amount) {
    MesManager::Instance().Check({.id = taskId, .amount = amount});
}

void TaskManager::CheckTask(const TaskEventArgs& e) {
    for (const Shared<TaskSystem>& task : dictionary.Values()) task->Check(e);
}

void TaskManager::GetReward(const TaskEventArgs& e) {
    if (const Shared<TaskSystem> task = dictionary.ValueOr(e.taskID)) {
        for (const TaskReward& reward : task->taskRewards) rewardEvent({e.taskID, reward.id, reward.amount});
    }
    // Removed after the events, so their listeners can still look the record up. A second claim
    // for the id finds no record and pays nothing.
    dictionary.Remove(e.taskID);
    presentTask = nullptr;
}

void TaskManager::CancelTask(const TaskEventArgs& e) {
    if (!dictionary.Contains(e.taskID)) return;
    // Raised while the record is still in `dictionary`, for listeners that need it.
    cancelEvent(e);
    dictionary.Remove(e.taskID);
}

}  // namespace game
