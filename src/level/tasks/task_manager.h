#pragma once

#include "foundation/singletons/base_singlton.h"
#include "level/tasks/task_system.h"

namespace game {

/// Raised inside the call that causes it. Unlike on the event bus, a listener's exception reaches that caller.
using TaskEvent = Event<const TaskEventArgs&>;

/// The relay through which every progress report passes.
class MesManager : public BaseSinglton<MesManager> {
public:
    void Init() override { Object()->KeepAcrossScenes(); }
    void Check(const TaskEventArgs& e) const { checkEvent(e); }

    TaskEvent checkEvent;
};

/// Holds the live task records of the running level, and takes the reports of their progress.
class TaskManager : public BaseSinglton<TaskManager> {
public:
    /// The id of the task at that place of the level's list, from 1.
    static std::string IdOf(int position) { return Format("Task{0}", position); }
    /// The entry of the level's list that the run has reached. Throws once the list has run out.
    static Shared<TaskInfo> PresentEntry();

    void Init() override;

    /// Cancels what the last level left, then goes on with `action`.
    void GetLevelTask(int chapter, int level, Action<> action);
    /// Makes the present entry the present task.
    void GetTask(const std::string& taskID);
    /// Reports progress on the condition with that id.
    void TaskNext(const std::string& taskId, int amount);

    void CheckTask(const TaskEventArgs& e);
    void FinishTask(const TaskEventArgs& e) const { finishEvent(e); }
    void GetReward(const TaskEventArgs& e);
    void CancelTask(const TaskEventArgs& e);

    OrderedMap<std::string, Shared<TaskSystem>> dictionary;
    Shared<TaskSystem> presentTask;
    TaskEvent getEvent;
    TaskEvent finishEvent;
    TaskEvent rewardEvent;
    TaskEvent cancelEvent;
    Event<int> getLevelTastListEvent;
    Event<> nowAmountAction;  ///< After every change of a condition's progress.
};

}  // namespace game
