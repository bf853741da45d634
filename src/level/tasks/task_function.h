#pragma once

#include "foundation/prelude.h"

namespace game {

class TaskEventArgs;
class TaskFunctionBase;

/// Works through a level's task list: starts a handler for each condition of the present task, and the next task when
/// that one has finished. Every level scene has one.
class TaskFunction : public Component {
private:
    void Start() override;
    void OnDestroy() override;

    void TaskListener(const TaskEventArgs& e);
    void StartHandlers();
    void FinishTaskListener(const TaskEventArgs& e);
    void EndTask();
    void StopListening();

    Shared<TaskFunctionBase> m_currentTask;  ///< The handler started last for the present task.
    std::vector<Shared<TaskFunctionBase>> handlers;
};

}  // namespace game
