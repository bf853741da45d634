#pragma once

#include "foundation/prelude.h"

namespace game {

class TaskInfo;
class TaskItem;

/// The payload of every task event.
class TaskEventArgs {
public:
    std::string taskID{};  ///< "Task" and the task's place in the level's list.
    std::string id{};      ///< Of a condition or a reward.
    int amount = 0;
};

/// The progress of one condition.
struct TaskCondition {
    std::string id;
    int nowAmount = 0;
    int targetAmount = 0;
    bool isFinish = false;
};

/// A task's reward: an item code and its amount.
struct TaskReward {
    std::string id;
    int amount = 0;
};

/// A view of one task, which its record keeps up to date.
class TaskItem : public Component {
public:
    virtual void ShowAmount(const TaskCondition& condition) = 0;
    virtual void ShowState(const std::string& state) = 0;
};

/// The live record of one task.
class TaskSystem {
public:
    TaskSystem(std::string taskID, const TaskInfo& info);

    /// Counts a report. The first one that leaves every condition met finishes the task.
    void Check(TaskEventArgs e);
    void Reward() const;
    void Cancel() const;

    Ref<TaskItem> taskItem;
    std::string taskID;
    std::string taskName;
    std::string caption;
    std::vector<TaskCondition> taskConditions;
    std::vector<TaskReward> taskRewards;

private:
    bool hasFinished = false;
};

}  // namespace game
