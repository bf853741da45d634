#pragma once

#include "foundation/singletons/base_singlton.h"

namespace game {

class TaskEventArgs;
class TaskSystem;

/// Holds the tasks of the running level.
class TaskManager : public BaseSinglton<TaskManager> {  // UNBUILT
public:
    void Init() override { Object()->KeepAcrossScenes(); }
    void GetLevelTask(int /*chapter*/, int /*level*/, Action<> action) { action(); }
    void GetTask(const std::string& /*taskID*/) {}

    Event<> finishEvent;
    Event<const TaskEventArgs&> getEvent;
    Event<> nowAmountAction;
    Shared<TaskSystem> presentTask;
};

}  // namespace game
