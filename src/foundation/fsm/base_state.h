#pragma once

#include "foundation/prelude.h"

namespace game {

class FsmManager;

/// One state of an `FsmManager`. It overrides one of the two forms of `EnterState`.
class BaseState : public SharedObject {
public:
    BaseState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj)
        : _fsmManager(fsmManager), _entityObj(entityObj) {}

    virtual void EnterState();
    virtual void EnterState(const Args& /*pars*/) { EnterState(); }
    virtual void ExitState() {}
    /// Called only after the state has asked its machine to `StartUpdate`.
    virtual void UpdateState() {}
    /// For an editor's debug shapes.
    virtual void DrawDebugShapes() {}
    /// Whether the machine may leave this state for that one.
    virtual bool CanChangeState(const std::string& /*nextStatename*/) { return true; }
    virtual bool CanEnterThisState() { return true; }
    /// Called when the current state is asked for again, if `canRepeatEntry` is set.
    virtual void RepeatEntry(const Args& /*pars*/) {}

    /// The argument at `index`, or `def` if there are not that many. Throws if it has another type.
    template <class T>
    static T GetParam(const Args& pars, int index, T def = T()) {
        return index < pars.Size() ? pars.Get<T>(index) : def;
    }

    /// The object that it drove has been destroyed.
    bool HasLostItsEntity() const { return _entityObj.Id() != ObjectId() && !_entityObj; }

    bool canRepeatEntry = false;

protected:
    Ref<FsmManager> _fsmManager;
    Ref<SceneObject> _entityObj;
};

/// The state in which nothing happens.
class NullState : public BaseState {
public:
    NullState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj);

    void EnterState() override {}

    bool isAutomatedAtk = false;
};

}  // namespace game
