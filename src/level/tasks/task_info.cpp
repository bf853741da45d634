/*
 * Names the fields of a level's task entries and of the conditions nested in them, and settles
 * each condition's id when it is first asked for.
 */
#include "level/tasks/task_info.h"

#include "engine/animation/timeline.h"

namespace game {

void TaskConditionInfo::Describe(Fields& fields) {
    fields("taskType", taskType);
    fields("index", index);
    fields("conditionTargetAmount", conditionTargetAmount);
    fields("animationPrefab", animationPrefab);
    fields("playable", playable);
    fields("isCreat", isCreat);
    fields("taskID", taskID);
}

const std::string& TaskConditionInfo::TaskID() {
    // Formed once and then kept, so a later change of `taskType` or `index` leaves the id as it
    // was.
    if (taskID.empty()) taskID = GetTaskID(taskType, index);
    return taskID;
}

void TaskInfo::Describe(Fields& fields) {
    fields("taskId", taskId);
    fields("taskName", taskName);
    fields("caption", caption);
    fields("rewardID", rewardID);
    fields("rewardAmount", rewardAmount);
    fields("isFirstActivate", isFirstActivate);
    fields("taskConditions", taskConditions);
}

}  // namespace game
