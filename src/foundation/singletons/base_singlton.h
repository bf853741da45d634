#pragma once

#include "foundation/prelude.h"

namespace game {

/// The two set-up steps of a manager.
class IBaseSinglton {
public:
    virtual ~IBaseSinglton() = default;
    virtual void Init() = 0;
    virtual void Build() = 0;
};

/// Base of the manager `T`, which is made on first use on a scene object of its own. A scene load destroys it unless it
/// calls `Object()->KeepAcrossScenes()`, and the next use makes it again.
template <class T>
class BaseSinglton : public Component, public IBaseSinglton {
public:
    /// Not from the manager's own `Awake` or `OnEnable`, which run before it is stored; `Init` may use it.
    static T& Instance() {
        if (!_instance) Create();
        return *_instance;
    }

    /// The manager if there is one. For tidying up, which should not make a new one.
    static Ref<T> Existing() { return _instance; }

    /// Runs once, right after the manager is made.
    void Init() override {}
    /// Runs only when the manager's owner calls it.
    void Build() override {}

protected:
    /// For a manager that a template has placed.
    static void SetInstance(Ref<T> manager) { _instance = manager; }

private:
    static void Create() {
        if (creating) throw Error(ClassName<T>() + " asks for its own instance while it is being made");
        creating = true;
        try {
            _instance = SceneObject::Create("(Singlton)" + ClassName<T>())->template AddComponent<T>();
        } catch (...) {
            creating = false;
            throw;
        }
        creating = false;
        static_cast<IBaseSinglton&>(*_instance).Init();
    }

    static inline Ref<T> _instance;
    static inline bool creating = false;
};

}  // namespace game
