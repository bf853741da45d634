#pragma once

#include "foundation/prelude.h"
#include "foundation/singletons/pause_able.h"

namespace game {

/// Base of a component that takes part in the in-level pause. It joins by calling `OnAwake` from its own `Awake`.
class BaseBehaviour : public Component, public IPauseAble {
public:
    bool IsThisPausing() const override { return isThisPausing; }
    void PausingThis(bool isPausing) override;

protected:
    void OnAwake() { OnStart(); }
    void OnStart();
    void OnDestroy() override;

    virtual void OnPauseEnter() {}
    virtual void OnPauseExit() {}

    bool isThisPausing = false;
};

}  // namespace game
