#pragma once

#include "actors/hero/states/hero_state.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

/// Base of the acts that body fashions perform. Its effect ends with it.
class FashionState : public HeroState {
public:
    using HeroState::HeroState;
    void ExitState() override;

protected:
    /// A copy of that fashion effect, under the hero.
    Ref<SceneObject> AddEffect(const std::string& name);
    /// Makes the hero of a fashion show unbeatable.
    void GrantFashionShowPowers();
    /// Ends an entrance after that many seconds.
    void EndOpenerIn(float seconds);

    Ref<SceneObject> startEff;
};

/// The vampire takes shape. Only death breaks that off.
class XiXueGuiStartState : public FashionState {
public:
    using FashionState::FashionState;
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    bool CanChangeState(const std::string& nextStatename) override;

private:
    void FinishDissolve();

    Shared<Material> temp;  ///< What the body's renderers share.
    float fV = 1;           ///< How much of the body is missing.
};

/// After a task the vampire turns into bats and flies to what is to be found next. It cannot be hurt meanwhile.
class XiXueGuiEndState : public FashionState {
public:
    using FashionState::FashionState;
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    bool CanChangeState(const std::string& nextStatename) override;

private:
    void TurnIntoBats();
    void FlyWhenThereIsATarget();
    void Land();

    Ref<SceneObject> startEff2;  ///< The bats.
    Ref<Renderer> mater;
    float fV = 0;             ///< Seconds of changing. Like `fV2`, it is used up by the first act.
    float fV2 = 1;            ///< How much of the bats is missing.
    bool bStopState = false;  ///< The change is complete.
    bool bCanFly = false;     ///< The flight is still to come.
    float fStayTime = 0;
    int iEnterLevel = 0;
};

/// The death god rises from the ground.
class SiShenStartState : public FashionState {
public:
    using FashionState::FashionState;
    void EnterState() override;
    void UpdateState() override;
};

/// The cowboy's entrance is a sound and a short wait.
class NiuZaiStartState : public FashionState {
public:
    using FashionState::FashionState;
    void EnterState() override;
};

}  // namespace game
