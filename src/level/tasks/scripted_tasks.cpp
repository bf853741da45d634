/*
 * Holds the handlers that need little logic of their own, each entered through StartTask.
 * AnimationTask, ListeningTask and TaskSurpass hook into events and report later from a callback
 * or a logic update, while PurchaseTask reports at once. DialogueTask and BehaviorTask send no
 * report themselves. Whoever calls Report must have stored conditionInfo before, since the
 * condition's id is read from it.
 */
#include "level/tasks/scripted_tasks.h"

#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/player_entity.h"
#include "engine/animation/timeline.h"
#include "foundation/update/update_manager.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/tasks/guide_info.h"
#include "level/tasks/listening_info.h"
#include "level/tasks/task_manager.h"

namespace game {

namespace {

constexpr int kFirstSecondToOvertake = 20;

void LogWaiting(int index) {
    Log::Info(Format("行为任务监听{0}_{1}", TaskManager::Instance().presentTask->taskID, index));
}

}  // namespace

void AnimationTask::StartTask(Shared<TaskConditionInfo> info) {
    conditionInfo = info;
    // A set `playable` hides the interaction UI until OnStopped, which reads this flag to know
    // whether to show it again.
    cameraMove = static_cast<bool>(info->playable);
    if (cameraMove) {
        EventCenter::Broadcast(MyEventType::PlayCutscene, info, true);
        GameManager::Instance()->HideInteractionUI();
    }
    director = Instantiate(info->animationPrefab)->GetComponent<TimelineDirector>();
    director->SetEnabled(true);
    director->Play();
    director->onStopped += {this, &AnimationTask::OnStopped};
}

void AnimationTask::OnStopped() {
    director->onStopped -= {this, &AnimationTask::OnStopped};
    Report();
    if (cameraMove) {
        director->Object()->Destroy();
        GameManager::Instance()->ShowInteractionUI();
    } else {
        // Without the camera the spawned object stays in the scene, and only its director is
        // switched off.
        director->SetEnabled(false);
    }
    Log::Info("播放结束");
}

void DialogueTask::StartTask(Shared<TaskConditionInfo> info) {
    conditionInfo = std::move(info);
    EventCenter::Addlistener(MyEventType::PlayCutsceneEvent, this, [](int /*eventId*/) {});
}

void DialogueTask::StartTask(Shared<TaskInfo> info) {
    GameManager::Instance()->HideInteractionUI();
    // The index counts from 1: a DialogueIndex of 3 gives 2 here and needs at least three
    // dialogues. The error message shows the lowered number.
    const int i = info->taskConditions.at(0)->DialogueIndex() - 1;
    if (i >= Count(Level().guideInfo->dialogurInfos)) {
        throw Error(Format("任务:{0} 没有对话索引：{1}", info->taskName, i));
    }
}

void ListeningTask::StartTask(Shared<TaskConditionInfo> info) {
    conditionInfo = info;
    listeningInfo = Level().listeningInfo;
    // Counted from 1 as well; at() throws when the level has no such entry.
    listening = listeningInfo->behaviors.at(info->ListeningIndex() - 1);
    if (listening->eventType == MyEventType::UIPanels) {
        EventCenter::Addlistener(MyEventType::UIPanels, this, &ListeningTask::OnPanel);
    } else {
        EventCenter::Addlistener(listening->eventType, this, &ListeningTask::OnEvent);
    }
    LogWaiting(info->index);
}

void ListeningTask::OnEvent() {
    // Removed before the report, so that a repeat of the event cannot report the condition twice.
    EventCenter::Removelistener(listening->eventType, this, &ListeningTask::OnEvent);
    Report();
}

void ListeningTask::OnPanel(UIDialogType window, bool isShown) {
    // Another window, or the right one changing the other way, leaves the task waiting.
    if (window != listening->uIDialogType || isShown != listening->isShow) return;
    EventCenter::Removelistener(MyEventType::UIPanels, this, &ListeningTask::OnPanel);
    Report();
}

void BehaviorTask::StartTask(Shared<TaskConditionInfo> info) {
    // conditionInfo is not stored, so this handler must not call Report.
    EventCenter::Broadcast(MyEventType::Behavior, info->index);
    LogWaiting(info->index);
}

void PurchaseTask::StartTask(Shared<TaskConditionInfo> info) {
    conditionInfo = std::move(info);
    Report();
}

void TaskSurpass::StartTask(Shared<TaskConditionInfo> info) {
    conditionInfo = std::move(info);
    levelInfo = LevelDataManager::Instance().levelConfig->levelInfo;
    controller = GameManager::Instance();
    controller->gameTimeInfo->action += {this, &TaskSurpass::TimeOut};
}

void TaskSurpass::TimeOut(int seconds) {
    if (seconds >= levelInfo->gameTime) {
        controller->playerEntity->baseInfo->SetHp(0);
        StopClock();
    }
    // Before this second the hero's lead does not count: at 19 nothing is registered, at 20
    // IUpdate begins to compare positions.
    if (seconds >= kFirstSecondToOvertake) UpdateManager::RegistLogic(this);
}

void TaskSurpass::StopClock() { controller->gameTimeInfo->action -= {this, &TaskSurpass::TimeOut}; }

void TaskSurpass::IUpdate() {
    // Updates can still arrive after the level or the hero has gone; the task then takes itself
    // off the list.
    if (!controller || !controller->playerEntity) return UpdateManager::UnRegistLogic(this);
    // Stays registered, and looks again at the next update.
    if (controller->allBossList.empty()) return;
    const float leadZ = controller->allBossList.front()->Object()->Position().z;
    // Drawing level is not enough: with the lead at 40, a hero at 40 goes on waiting and one at
    // 40.1 has overtaken.
    if (controller->playerEntity->Object()->Position().z <= leadZ) return;
    Report();
    UpdateManager::UnRegistLogic(this);
    // Left in place, the clock would register the update again and take the hero's HP when time
    // runs out.
    StopClock();
}

}  // namespace game
