/*
 * Grows or shrinks a group's beams together, and on closing also halts the animator found on a
 * parent.
 */
#include "actors/traps/jiguang_mgr.h"

#include "actors/traps/beams.h"
#include "engine/animation/animator.h"
#include "foundation/time/my_time_manager.h"

namespace game {

REGISTER_COMPONENT(JiguangMgr);

namespace {

constexpr int kFirstMovingGroup = 7;
constexpr int kLastMovingGroup = 18;
constexpr float kHaltSeconds = 0.9f;

}  // namespace

void JiguangMgr::Describe(Fields& fields) {
    fields("jiguangs", jiguangs);
    fields("groupId", groupId);
}

void JiguangMgr::ShowJiguang() { SwitchBeams(jiguangs, true); }

void JiguangMgr::CloseJiguang() {
    // Without such an animator the beams just shrink.
    if (const Ref<Animator> carrier = Object()->GetComponentInParent<Animator>()) {
        carrier->SetEnabled(false);
        carrier->Evaluate(0);
        // Both ends count, so groups 7 to 18 move on after 0.9 s. The beams need 0.25 s to shrink,
        // so they are gone by then.
        if (groupId >= kFirstMovingGroup && groupId <= kLastMovingGroup) {
            MyTimeManager::AddTimeTask(kHaltSeconds, {carrier.Get(), [carrier] { carrier->SetEnabled(true); }});
        }
    }
    SwitchBeams(jiguangs, false);
}

}  // namespace game
