/*
 * Carries out creation and escort conditions by placing objects from the level's data. A batch is
 * split by type: props and air walls are placed by the task itself, while each enemy or NPC gets a
 * handler of its own that also listens for its death. Finished placements report to the creation
 * condition, but an enemy's death advances a separate kill condition.
 */
#include "level/tasks/create_task.h"

#include "actors/enemies/base_boss_entity.h"
#include "actors/enemies/boss_entity_factory.h"
#include "actors/npcs/base_npc_entity.h"
#include "foundation/tables/content_help.h"
#include "foundation/util/tools.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/data/level_prop.h"
#include "level/tasks/creat_info.h"
#include "level/tasks/kill_info.h"
#include "level/tasks/task_manager.h"

namespace game {

void CreateTask::StartTask(Shared<TaskConditionInfo> info) {
    Log::Info(Format("开始一个创建任务{0}", info->taskType));
    conditionInfo = info;
    // The index counts from 1, so 1 reads element 0; at() throws when it is out of range.
    creatInfo = Level().creatInfo->creats.at(info->CreateIndex() - 1);
    for (const Shared<Creat>& creat : creatInfo->creats) {
        switch (creat->creatType) {
            case CreatType::Figure:
            case CreatType::FigureNpc:
                // The list owns the handler, to which the creation and death callbacks are bound.
                figures.push_back(MakeShared<CreatTaskFigure>(info));
                figures.back()->StartCreate(creat);
                break;
            case CreatType::Prop:
            case CreatType::AirWall:
            case CreatType::ActivityObject: StartCreate(creat); break;
        }
    }
}

void CreateTask::StartCreate(Shared<Creat> creat) {
    prop = ContentHelp::FindLevelPropContent(creat->gamePropConfigId);
    Log::Info("创建一个道具:" + prop->PropPath);
    // The row and the placement are captured, because the next prop of the batch overwrites the
    // member, perhaps before this object arrives.
    Place(prop->PropPath, {this, [=, this, row = prop](Ref<SceneObject> object) { OnPlaced(object, *creat, *row); }});
}

void CreateTask::OnPlaced(Ref<SceneObject> object, const Creat& creat, const LevelProp& row) {
    object->SetEulerAngles(row.InitRot);
    object->SetPosition(row.centrePos);
    if (creat.creatType == CreatType::AirWall) Tools::SetAirWall(object, row.Distance);
    Log::Info("道具位置:" + creat.hideConditionId);
    // Comes before the early return below, so that objects which are not to be hidden count too.
    Report();

    if (!creat.isHide) return;
    GameManager& level = *GameManager::Instance();
    // The default id means hiding in cutscenes; any other id files the object under the task that
    // hides it.
    if (creat.hideConditionId == Creat::kHideInCutscenes) {
        level.playCutsceneHide.push_back(object);
    } else {
        level.taskDic[creat.hideConditionId].push_back(MakeShared<TaskHideCondition>(TaskHideCondition{object, {}}));
    }
}

void CreatTaskFigure::StartCreate(Shared<Creat> placement) {
    creat = std::move(placement);
    creat->creatType == CreatType::FigureNpc ? CreateNpc() : CreateEnemy();
}

void CreatTaskFigure::CreateNpc() {
    const auto onCreated = [this](Ref<BaseNpcEntity> npc) {
        // An NPC reports once when created and again on its death.
        npc->onDeathAction += {this, [this](Ref<BaseEntity>) { Report(); }};
        Report();
    };
    NpcEntityFactory::CreateNpcEntity(LevelDataManager::Instance().levelConfig->BuffNpcName, creat,
                                      ContentHelp::FindLevelPropContent(creat->gamePropConfigId), {this, onCreated});
}

void CreatTaskFigure::CreateEnemy() {
    const Shared<KillObject> killObject = FindEnemy();
    // A placement without an enemy still reports, so that the creation count is not left one
    // short.
    if (!killObject) return Report();
    const auto onCreated = [this](Ref<BaseBossEntity> enemy) {
        enemy->onDeathAction += {this, &CreatTaskFigure::OnEnemyDeath};
        Report();
    };
    BossEntityFactory::CreateBossEntity(killObject->BossPrefabPath(), {.KillObject = killObject, .Creat = creat},
                                        {this, onCreated});
}

Shared<KillObject> CreatTaskFigure::FindEnemy() const {
    try {
        const auto& groups = LevelDataManager::Instance().levelConfig->killInfo()->killGroups;
        Log::Error(Format("KillGroups:{0}当前：{1}", Count(groups), creat->gamePropConfigId - 1));
        // All three indices count from 1, and the prop id serves as the wave: group 2, wave 1,
        // object 3 reads elements 1, 0 and 2. An index that at() refuses ends in the handler
        // below, which gives null.
        const Shared<KillWave> wave =
            groups.at(creat->killGroupsIndex - 1)->killObjects.at(creat->gamePropConfigId - 1);
        return wave->killObjects.at(creat->killObjectIndex - 1);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        Log::Error(Format("Creat:{0} Group:{1} Wave:{2} Object:{3}", creat->Name, creat->killGroupsIndex,
                          creat->gamePropConfigId, creat->killObjectIndex));
        return nullptr;
    }
}

void CreatTaskFigure::OnEnemyDeath() {
    TaskManager& tasks = TaskManager::Instance();
    if (tasks.presentTask) {
        Log::Info(Format("完成一个击杀任务：{0}", conditionInfo->taskType));
        const TaskCondition& first = tasks.presentTask->taskConditions.at(0);
        // The amount does not include this death yet: with a target of 5 and 4 counted, this is
        // the last kill, and the props fly to the hero. Only the task's first condition is looked
        // at.
        if (first.targetAmount == first.nowAmount + 1) GameManager::Instance()->PropFlyToPlayer();
    }
    // Uses the index of the creation condition, so a kill condition has to share that index to be
    // advanced.
    tasks.TaskNext(TaskConditionInfo::GetTaskID(TaskType::KillBoss, conditionInfo->index), 1);
}

void ConvoyTask::StartTask(Shared<TaskConditionInfo> info) {
    Log::Info(Format("开始一个护送任务{0}", info->taskType));
    conditionInfo = info;
    prop = ContentHelp::FindLevelPropContent(info->ConvoyObjectIndex());
    // Only one row is looked up for an escort, so the callback can read the member instead of a
    // captured copy.
    Place(prop->PropPath, {this, [this](Ref<SceneObject> object) { object->SetPosition(prop->InitPos); }});
}

}  // namespace game
