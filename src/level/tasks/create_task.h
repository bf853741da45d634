#pragma once

#include "level/tasks/task_function_base.h"

namespace game {

class Creat;
class CreatBatch;
class KillObject;
class LevelProp;

/// Places a batch of props, air walls, dormant enemies and NPCs. Each reports one unit once it is there.
class CreateTask : public TaskFunctionBase {
public:
    using TaskFunctionBase::StartTask;
    void StartTask(Shared<TaskConditionInfo> info) override;
    virtual void StartCreate(Shared<Creat> creat);

private:
    void OnPlaced(Ref<SceneObject> object, const Creat& creat, const LevelProp& row);

    Shared<CreatBatch> creatInfo;
    Shared<LevelProp> prop;  ///< The row that was looked up last.
    std::vector<Shared<CreateTask>> figures;
};

/// Places one enemy or NPC, and reports its death.
class CreatTaskFigure : public CreateTask {
public:
    explicit CreatTaskFigure(Shared<TaskConditionInfo> condition) { conditionInfo = std::move(condition); }

    void StartCreate(Shared<Creat> placement) override;

private:
    void CreateNpc();
    void CreateEnemy();
    /// Logs, and gives nothing, if the placement names no enemy of the level.
    Shared<KillObject> FindEnemy() const;
    void OnEnemyDeath();

    Shared<Creat> creat;
};

/// Places the object that is to be escorted, which has to report the condition itself.
class ConvoyTask : public TaskFunctionBase {
public:
    using TaskFunctionBase::StartTask;
    void StartTask(Shared<TaskConditionInfo> info) override;

private:
    Shared<LevelProp> prop;
};

}  // namespace game
