/*
 * Drives a level through its tasks in a loop between TaskManager's events and the handlers. A
 * received task makes StartHandlers create a handler for each condition whose kind has one. A
 * finished task leads, after a short delay, to EndTask, which gives the reward, moves the stored
 * progress on and asks TaskManager for the next task. The loop stops when no task is left or the
 * run has ended.
 */
#include "level/tasks/task_function.h"

#include "foundation/time/my_time_manager.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/loading/level_manager.h"
#include "level/tasks/create_task.h"
#include "level/tasks/find_task.h"
#include "level/tasks/kill_task.h"
#include "level/tasks/scripted_tasks.h"
#include "level/tasks/task_manager.h"

namespace game {

REGISTER_COMPONENT(TaskFunction);

namespace {

constexpr float kFirstTaskDelay = 0.2f;
constexpr float kEndStepDelay = 0.1f;

/// By the text before the first "_" of a condition's id. Nothing for a kind that waits for reports from elsewhere.
Shared<TaskFunctionBase> MakeHandler(const std::string& kind) {
    if (kind == "Animation") return MakeShared<AnimationTask>();
    if (kind == "Behavior") return MakeShared<BehaviorTask>();
    if (kind == "Convoy") return MakeShared<ConvoyTask>();
    if (kind == "Create") return MakeShared<CreateTask>();
    if (kind == "Dialogue") return MakeShared<DialogueTask>();
    if (kind == "Find") return MakeShared<FindTask>();
    if (kind == "KillBoss") return MakeShared<KillTask>();
    if (kind == "Listening") return MakeShared<ListeningTask>();
    if (kind == "Purchase") return MakeShared<PurchaseTask>();
    if (kind == "Surpass") return MakeShared<TaskSurpass>();
    return nullptr;
}

void RemoveObjectsHiddenBy(const std::string& taskID) {
    auto& taskDic = GameManager::Instance()->taskDic;
    // Copied and taken out of the dictionary before any action runs, so an action that changes
    // taskDic cannot disturb the loop.
    const std::vector<Shared<TaskHideCondition>> hidden = taskDic.ValueOr(taskID);
    taskDic.Remove(taskID);
    for (const Shared<TaskHideCondition>& entry : hidden) {
        // The action is cleared before it is called, so it cannot run twice. The object is tested
        // only afterwards, since the action may already have destroyed it.
        std::exchange(entry->action, nullptr)(entry->game);
        if (entry->game) entry->game->Destroy();
    }
}

}  // namespace

void TaskFunction::Start() {
    TaskManager::Instance().getEvent += {this, &TaskFunction::TaskListener};
    TaskManager::Instance().finishEvent += {this, &TaskFunction::FinishTaskListener};
    // The first task was received before anybody here listened.
    MyTimeManager::AddTimeTask(kFirstTaskDelay, {this, &TaskFunction::StartHandlers});
}

void TaskFunction::OnDestroy() {
    StopListening();
    // Only the handler started last is told, but objects placed by the handlers of earlier tasks
    // go too, because the list keeps every handler.
    if (m_currentTask) m_currentTask->OnTaskDestory();
    for (const Shared<TaskFunctionBase>& handler : handlers) handler->RemovePlaced();
}

void TaskFunction::StopListening() {
    // The manager may already be gone when the scene is torn down, so it is not demanded here.
    const Ref<TaskManager> tasks = TaskManager::Existing();
    if (!tasks) return;
    tasks->getEvent -= {this, &TaskFunction::TaskListener};
    tasks->finishEvent -= {this, &TaskFunction::FinishTaskListener};
}

void TaskFunction::TaskListener(const TaskEventArgs& e) {
    RemoveObjectsHiddenBy(e.taskID);
    StartHandlers();
}

void TaskFunction::StartHandlers() {
    const Shared<TaskSystem> task = TaskManager::Instance().presentTask;
    if (!task || LevelManager::Instance().HasRunEnded()) return;
    const Shared<TaskInfo> entry = TaskManager::PresentEntry();
    const int count = Count(task->taskConditions);
    for (int i = 0; i < count; ++i) {
        const std::string id = task->taskConditions.at(i).id;
        // "Find_2" gives "Find". Without an underscore, find returns npos and the whole id is the
        // kind.
        const std::string kind = id.substr(0, id.find('_'));
        const Shared<TaskFunctionBase> handler = MakeHandler(kind);
        if (!handler) continue;
        handlers.push_back(handler);

        // Matched by position, so the running task and its table entry must list their conditions
        // in the same order.
        const Shared<TaskConditionInfo> condition = entry->taskConditions.at(i);
        // A dialogue among several conditions gets its own condition and does not become
        // m_currentTask, which leaves OnTaskDestory to another handler. A lone dialogue gets the
        // whole entry.
        if (count > 1 && id == TaskConditionInfo::GetTaskID(TaskType::Dialogue, condition->index)) {
            handler->StartTask(condition);
            continue;
        }
        if (kind == "Dialogue") {
            handler->StartTask(entry);
        } else {
            handler->StartTask(condition);
        }
        m_currentTask = handler;
    }
    Log::Info(Format("接受任务条件：{0}", count));
}

void TaskFunction::FinishTaskListener(const TaskEventArgs&) {
    MyTimeManager::AddTimeTask(kEndStepDelay, {this, &TaskFunction::EndTask});
}

void TaskFunction::EndTask() {
    // The run can end during the delay before this call; no reward or further task follows then.
    if (LevelManager::Instance().HasRunEnded()) return;
    TaskManager& tasks = TaskManager::Instance();
    LevelDataManager& data = LevelDataManager::Instance();
    const LevelManager& levels = LevelManager::Instance();
    const Shared<TaskInfo> entry = TaskManager::PresentEntry();
    // A finished task's handler is no longer told when the scene goes.
    m_currentTask = nullptr;
    tasks.presentTask->Reward();

    // A reference into the level data, so the changes below are stored there directly.
    int& progress = data.levelEphemeral->taskProgress;
    if (entry->isFirstActivate) {
        LevelPersistenData::SetLevelTaskState(*entry, levels);
    } else {
        ++progress;
    }
    const int count = Count(data.levelConfig->levelInfo->_taskList);
    const std::string summary = Format("完成第：{0}关所有任务,当前任务：{1}，总数{2}。", levels.level, progress, count);
    Log::Info(summary);
    // With five tasks, a progress of 5 sends this and still looks for a task below. Only 6 takes
    // the branch that closes the list.
    if (progress == count) EventCenter::Broadcast(MyEventType::CompleteLevelTask);

    if (progress <= count) {
        // Replaces the plain count with the task to do next. At 0 or less none is left, and
        // control falls through to the flag at the end.
        progress = data.GetNextTaskIndex(progress);
        if (progress > 0) return tasks.GetTask(TaskManager::IdOf(progress));
    } else {
        StopListening();
        EventCenter::Broadcast(MyEventType::CompleteLevelAllTask);
        Log::Info(summary);
    }
    // Also when the list ran out through tasks done in an earlier run: a revive must then end the level too.
    GameManager::Instance()->bCompleteLevelAllTask = true;
}

}  // namespace game
