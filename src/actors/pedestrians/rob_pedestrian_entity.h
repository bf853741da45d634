#pragma once

#include "actors/pedestrians/walker_move_com.h"

namespace game {

class PlayerAnimator;

/// Runs the robbed pedestrian away from the threat, whenever it is enabled.
class RobPedestriansMoveCom : public WalkerMoveCom {
public:
    void StopMove();

    Action<> endOnceMove;  ///< On arrival.

private:
    void OnEnable() override;
    void FixedUpdate() override;
};

/// Someone who stays hidden until a scene's event starts them, then runs from the hero and is gone.
class RobPedestrianEntity : public Component {
public:
    void Describe(Fields& fields) override { fields.Method("StartRun", this, &RobPedestrianEntity::StartRun); }

    void StartRun();

private:
    void Awake() override;
    void Hide();

    Ref<PlayerAnimator> playerAnimator;
    Ref<RobPedestriansMoveCom> pedestriansMove;
};

}  // namespace game
