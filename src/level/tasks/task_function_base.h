#pragma once

#include "level/tasks/task_info.h"

namespace game {

class LevelInfo;

/// Base of the handlers, which each see to one condition. `TaskFunction` keeps them until the level ends, and their
/// listeners and timers end with them.
class TaskFunctionBase : public SharedObject {
public:
    /// Takes what it placed along, so that none of it reaches the next level.
    void RemovePlaced();

    virtual void StartTask() {}
    virtual void StartTask(Shared<TaskConditionInfo> /*info*/) {}
    /// For a task that is a dialogue and nothing else.
    virtual void StartTask(Shared<TaskInfo> /*info*/) {}
    /// The level ends while this is the handler that was started last.
    virtual void OnTaskDestory() {}

protected:
    static const LevelInfo& Level();
    /// One unit of progress on `conditionInfo`.
    void Report() const;
    /// Copies the template of that name under the pool's root, for the rest of the level.
    void Place(const std::string& name, Action<Ref<SceneObject>> placed);

    Shared<TaskConditionInfo> conditionInfo;

private:
    std::vector<Ref<SceneObject>> placedObjects;
};

/// A placed object that goes when a task starts.
class TaskHideCondition {
public:
    Ref<SceneObject> game;
    Action<Ref<SceneObject>> action;
};

}  // namespace game
