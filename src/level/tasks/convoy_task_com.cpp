/*
 * Compares the hero's distance with a limit at each update and raises an event only when the side
 * changes. Start has to find the hero first, as Update does nothing without one.
 */
#include "level/tasks/convoy_task_com.h"

#include "actors/hero/player_entity.h"
#include "level/control/game_manager.h"

namespace game {

REGISTER_COMPONENT(ConvoyTaskCom);

void ConvoyTaskCom::Describe(Fields& fields) {
    fields("Distance", Distance);
    fields("pos", pos);
    fields("isItself", isItself);
    fields("isGuide", isGuide);
}

void ConvoyTaskCom::Init(float distance, Vec3 point, bool itself, bool guide) {
    Distance = distance;
    pos = point;
    isItself = itself;
    isGuide = guide;
}

void ConvoyTaskCom::Start() {
    if (const Ref<GameManager> level = GameManager::Instance()) targetPos = level->playerEntity->Object();
}

void ConvoyTaskCom::Update() {
    if (!targetPos) return;
    // The limit itself is outside: with 5, a distance of 4.9 is inside.
    const bool isOutside = Distance <= engine::Distance(targetPos->Position(), isItself ? Object()->Position() : pos);
    // The flag starts false, so a hero who begins outside raises the event at once.
    if (std::exchange(isTrigger, isOutside) == isOutside) return;
    if (isOutside) {
        exceedTriggerDistance();
    } else if (isGuide) {
        enterTriggerDistance();
    }
}

}  // namespace game
