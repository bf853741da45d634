#pragma once

#include "foundation/fsm/base_state.h"
#include "foundation/fsm/state_type.h"
#include "foundation/update/update_able.h"

namespace game {

/// A state machine with named states; its owner holds it in a `Shared`. The current state may refuse to be left. If the
/// target refuses entry, the intermediate state is entered with {name left, name refused, `Args` of the request}.
class FsmManager : public SharedObject, public IUpdateAble {
public:
    /// Registers a state unless the name is taken.
    void Region(const std::string& statename, Shared<BaseState> state);
    void RegionOrOverrideState(const std::string& statename, Shared<BaseState> state);
    /// The same as `Region` with a new `State(this, arguments...)`.
    template <class State, class... A>
    void Region(const std::string& statename, A&&... arguments) {
        Region(statename, MakeShared<State>(this, std::forward<A>(arguments)...));
    }
    /// Forgets every registered state, but stays in the current one.
    void CloseState() { playerStateDic.Clear(); }
    Shared<BaseState> GetState(const std::string& statename) const { return playerStateDic.ValueOr(statename); }

    /// Starts or restarts the machine without asking any state. That state is also the intermediate one.
    void SetDefaultState(std::string statename, const Args& pars = {});
    void SetDefaultState(std::string statename, std::string intermediate, const Args& pars);
    /// Returns the name of the state that the request led to. A real change stops the ticking.
    std::string ChangeState(std::string statename, const Args& pars = {});
    /// The name of the current state.
    const std::string& StateType() const { return stateType; }

    /// Ticks the current state from the logic list, with `timeSpace` seconds and one logic step between ticks.
    void StartUpdate(float timeSpace = 0, bool immediately = false);
    void StopUpdate();
    bool IsOnUpdate() const { return isOnUpdate; }
    /// The seconds that one tick of a state stands for.
    float UpdateTimeSpace() const;
    /// Ticks the current state once.
    void UpdateState();
    void DrawDebugShapes();
    void IUpdate() override;

    Shared<BaseState> currentState;
    std::string intermediateState;
    std::string defauleState;

private:
    std::string Redirect(const std::string& refused, const Args& pars);

    OrderedMap<std::string, Shared<BaseState>> playerStateDic;
    std::string stateType;
    bool isOnUpdate = false;
    float m_currentTime = 0;
    float m_updateTimeSpace = 0;
};

/// A state machine with a context that its states share.
template <class T>
class ContextFsmManager : public FsmManager {
public:
    const Shared<T>& Context() const { return m_ctx; }

private:
    Shared<T> m_ctx = MakeShared<T>();
};

}  // namespace game
