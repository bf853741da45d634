#pragma once

#include "foundation/types/ui_dialog_type.h"
#include "foundation/update/update_able.h"
#include "level/tasks/task_function_base.h"

namespace engine {
class TimelineDirector;
}

namespace game {

class GameManager;
class Listening;
class ListeningInfo;

/// Plays a cutscene, and reports when it has ended.
class AnimationTask : public TaskFunctionBase {
public:
    using TaskFunctionBase::StartTask;
    void StartTask(Shared<TaskConditionInfo> info) override;

private:
    void OnStopped();

    bool cameraMove = false;  ///< The camera plays along, and the player only watches.
    Ref<TimelineDirector> director;
};

/// Checks that the level has the dialogue. It reports nothing.
class DialogueTask : public TaskFunctionBase {
public:
    using TaskFunctionBase::StartTask;
    void StartTask(Shared<TaskConditionInfo> info) override;
    void StartTask(Shared<TaskInfo> info) override;

    bool isEnd = false;
};

/// Waits for an event, or for a window to open or close.
class ListeningTask : public TaskFunctionBase {
public:
    using TaskFunctionBase::StartTask;
    void StartTask(Shared<TaskConditionInfo> info) override;

private:
    void OnEvent();
    void OnPanel(UIDialogType window, bool isShown);

    Shared<ListeningInfo> listeningInfo;
    Shared<Listening> listening;
};

/// Gives the placed NPCs their cue. They report the condition.
class BehaviorTask : public TaskFunctionBase {
public:
    using TaskFunctionBase::StartTask;
    void StartTask(Shared<TaskConditionInfo> info) override;
};

/// Is met as soon as it starts.
class PurchaseTask : public TaskFunctionBase {
public:
    using TaskFunctionBase::StartTask;
    void StartTask(Shared<TaskConditionInfo> info) override;
};

/// The hero has to overtake the lead car, or die when the level's time is up.
class TaskSurpass : public TaskFunctionBase, public IUpdateAble {
public:
    using TaskFunctionBase::StartTask;
    void StartTask(Shared<TaskConditionInfo> info) override;
    void IUpdate() override;

private:
    void TimeOut(int seconds);
    void StopClock();

    Shared<LevelInfo> levelInfo;
    Ref<GameManager> controller;  ///< Of its own level, which the logic list outlives.
};

}  // namespace game
