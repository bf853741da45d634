/*
 * Tests at each update whether the hero is within a distance of a fixed point or a moving object,
 * and calls the matching callback. The two start methods choose the target and the initial side.
 */
#include "level/tasks/detection_find_task.h"

#include "actors/hero/player_entity.h"
#include "foundation/fsm/state_type.h"
#include "level/control/game_manager.h"

namespace game {

REGISTER_COMPONENT(DetectionFindTask);

void DetectionFindTask::StartDetection(float x, float y, float z, float dis) {
    targetVe3 = {x, y, z};
    triggerDis = dis;
    isStartDetection = true;
    isTargetsMove = false;
    // A hero already standing at the point therefore enters at the first test.
    isTrigger = false;
}

void DetectionFindTask::StartDetection(Ref<SceneObject> target, float dis) {
    Log::Info(Format("查找检测开始：{0}  触发距离：{1}", target->Name(), dis));
    targetTrf = target;
    triggerDis = dis;
    isStartDetection = true;
    isTargetsMove = true;
    isTrigger = true;
}

void DetectionFindTask::Update() {
    if (!isStartDetection || (isTargetsMove && !targetTrf)) return;
    const Ref<GameManager> level = GameManager::Instance();
    const Ref<PlayerEntity> hero = level ? level->playerEntity : nullptr;
    // The last side is kept during a roll, so a change shows up at the first test after it.
    if (!hero || hero->FsmStateType() == StateType::RollState) return;

    const Vec3 target = isTargetsMove ? targetTrf->Position() : targetVe3;
    const bool isInside = triggerDis > Distance(hero->Object()->Position(), target);
    // Stored before the callbacks run, so that a SetFirstTrigger called from one of them is not
    // overwritten.
    const bool wasInside = std::exchange(isTrigger, isInside);
    if (isInside) {
        (wasInside ? stayRane : enterRange)();
    } else if (wasInside) {
        exitRane();
    }
}

}  // namespace game
