/*
 * Turns a task's description into running counts and matches incoming reports to them by condition
 * id. When the counts are all met, it tells `TaskManager` that the task is finished; rewarding and
 * cancelling go through the manager too.
 */
#include "level/tasks/task_system.h"

#include "level/tasks/task_info.h"
#include "level/tasks/task_manager.h"

namespace game {

TaskSystem::TaskSystem(std::string taskID, const TaskInfo& info)
    : taskID(std::move(taskID)),
      taskName(info.taskName),
      caption(info.caption),
      taskRewards{{info.rewardID, info.rewardAmount}} {
    for (const Shared<TaskConditionInfo>& condition : info.taskConditions) {
        // A kill condition reports once, when its whole group is dead.
        const int target = condition->taskType == TaskType::KillBoss ? 1 : condition->conditionTargetAmount;
        taskConditions.push_back({.id = condition->TaskID(), .targetAmount = target});
    }
}

void TaskSystem::Check(TaskEventArgs e) {
    for (TaskCondition& condition : taskConditions) {
        if (condition.id != e.id) continue;
        // A negative amount takes progress back, but not below 0, and can make a met condition
        // unmet again.
        condition.nowAmount = std::max(0, condition.nowAmount + e.amount);
        condition.isFinish = condition.nowAmount >= condition.targetAmount;
        if (taskItem) taskItem->ShowAmount(condition);
        TaskManager::Instance().nowAmountAction();
    }

    // Worked out even when no id matched. A task without conditions therefore counts as met at the
    // first report.
    const bool allMet = std::ranges::all_of(taskConditions, &TaskCondition::isFinish);
    if (taskItem) taskItem->ShowState(allMet ? "完成了" : "未完成");
    // The flag is set only once `allMet` holds, so early reports don't use it up.
    if (!allMet || std::exchange(hasFinished, true)) return;
    e.taskID = taskID;
    TaskManager::Instance().FinishTask(e);
}

void TaskSystem::Reward() const { TaskManager::Instance().GetReward({.taskID = taskID}); }

void TaskSystem::Cancel() const { TaskManager::Instance().CancelTask({.taskID = taskID}); }

}  // namespace game
