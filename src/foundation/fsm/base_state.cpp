/*
 * Logs an error when a state without its own `EnterState` is entered, and lets `NullState` mirror
 * the last `AutomatedAtk` value.
 */
#include "foundation/fsm/base_state.h"

#include "foundation/events/event_center.h"

namespace game {

void BaseState::EnterState() { Log::Error("NotImplementedException"); }

NullState::NullState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj) : BaseState(fsmManager, entityObj) {
    EventCenter::Addlistener(MyEventType::AutomatedAtk, this, [this](bool on) { isAutomatedAtk = on; });
}

}  // namespace game
