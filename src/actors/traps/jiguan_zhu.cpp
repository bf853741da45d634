/*
 * Moves a pillar down and up by two steps that each schedule the other.
 */
#include "actors/traps/jiguan_zhu.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "foundation/time/my_time_manager.h"

namespace game {

REGISTER_COMPONENT(JiguanZhu);

namespace {

constexpr float kSunkY = -10;
constexpr float kMoveSeconds = 0.5f;
constexpr float kDownSeconds = 1.5f;
constexpr float kUpSeconds = 2.5f;

}  // namespace

void JiguanZhu::Awake() {
    // A pillar whose collider starts disabled stays still.
    if (!Object()->GetComponentInChildren<Collider>()->IsEnabled()) canMove = false;
}

void JiguanZhu::Start() {
    if (canMove) Sink();
}

void JiguanZhu::Sink() {
    Tweens::LocalMoveY(Object(), kSunkY, kMoveSeconds);
    // Counted from the start of the move: 0.5 s sinking, then 1 s down. Rise likewise leaves 2 s
    // up, a cycle of 4 s.
    MyTimeManager::AddTimeTask(kDownSeconds, {this, &JiguanZhu::Rise});
}

void JiguanZhu::Rise() {
    Tweens::LocalMoveY(Object(), 0, kMoveSeconds);
    MyTimeManager::AddTimeTask(kUpSeconds, {this, &JiguanZhu::Sink});
}

}  // namespace game
