/*
 * Drives one current state out of a table of named states. `SetDefaultState` installs a state
 * without asking anyone, and `ChangeState`, which needs a current state, first asks the old state
 * and then the new one. A state that wants ticks calls `StartUpdate`, and each switch ends the
 * ticks of the state before.
 */
#include "foundation/fsm/fsm_manager.h"

#include "foundation/update/update_manager.h"

namespace game {

// A state may change, replace or drop states, and even the machine, from any of its operations. So each call goes
// through a copy of the state's handle, and the machine pins itself.

void FsmManager::Region(const std::string& statename, Shared<BaseState> state) {
    if (!playerStateDic.Contains(statename)) playerStateDic.Add(statename, std::move(state));
}

// Replacing the current state's entry leaves the old object running; a later `ChangeState` to that
// name then finds a different object and is not treated as a repeat.
void FsmManager::RegionOrOverrideState(const std::string& statename, Shared<BaseState> state) {
    playerStateDic[statename] = std::move(state);
}

void FsmManager::SetDefaultState(std::string statename, const Args& pars) {
    SetDefaultState(statename, statename, pars);
}

void FsmManager::SetDefaultState(std::string statename, std::string intermediate, const Args& pars) {
    const Shared<BaseState> target = GetState(statename);
    if (!target) return;
    const auto pin = Pin();
    if (const Shared<BaseState> current = currentState) current->ExitState();
    StopUpdate();
    currentState = target;
    target->EnterState(pars);
    intermediateState = std::move(intermediate);
    defauleState = stateType = std::move(statename);
}

std::string FsmManager::ChangeState(std::string statename, const Args& pars) {
    const Shared<BaseState> target = GetState(statename);
    if (!target) {
        Log::Error("没有" + statename + "状态");
        return stateType;
    }
    const auto pin = Pin();
    // The intermediate state is exempt, so a second refusal can leave and enter it again with new
    // arguments.
    if (target == currentState && statename != intermediateState) {
        if (target->canRepeatEntry) target->RepeatEntry(pars);
        return stateType;
    }
    if (!Shared(currentState)->CanChangeState(statename)) return stateType;
    if (!target->CanEnterThisState()) return Redirect(statename, pars);

    // Must come before `EnterState`, or it would cancel a `StartUpdate` made there.
    StopUpdate();
    Shared(currentState)->ExitState();
    currentState = target;
    stateType = statename;
    target->EnterState(pars);
    return statename;
}

std::string FsmManager::Redirect(const std::string& refused, const Args& pars) {
    // Without this, a refusing intermediate state would redirect to itself without end.
    if (refused == intermediateState) throw Error("the intermediate state " + refused + " refuses entry");
    // The intermediate state receives the current state's name at index 0, the refused name at 1
    // and the original arguments at 2.
    ChangeState(intermediateState, {stateType, refused, Any(pars)});
    return intermediateState;
}

void FsmManager::StartUpdate(float timeSpace, bool immediately) {
    m_updateTimeSpace = timeSpace;
    m_currentTime = immediately ? timeSpace : 0;
    if (!isOnUpdate) UpdateManager::RegistLogic(this);
    isOnUpdate = true;
}

void FsmManager::StopUpdate() {
    if (!isOnUpdate) return;
    isOnUpdate = false;
    UpdateManager::UnRegistLogic(this);
}

// An interval of 0 makes `IUpdate` run the state on every call, so one logic frame is reported.
float FsmManager::UpdateTimeSpace() const {
    return m_updateTimeSpace != 0 ? m_updateTimeSpace : UpdateManager::LogicFrameTime;
}

void FsmManager::UpdateState() {
    const auto pin = Pin();
    if (const Shared<BaseState> current = currentState) current->UpdateState();
}

void FsmManager::DrawDebugShapes() {
    if (currentState) currentState->DrawDebugShapes();
}

void FsmManager::IUpdate() {
    if (currentState && currentState->HasLostItsEntity()) {
        StopUpdate();
    } else if (m_currentTime >= m_updateTimeSpace) {
        // Subtracted before the state runs, so a `StartUpdate` made inside it has the last word on
        // the timer. Any excess over the interval carries over.
        m_currentTime -= m_updateTimeSpace;
        UpdateState();
    } else {
        m_currentTime += UpdateManager::LogicFrameTime;
    }
}

}  // namespace game
