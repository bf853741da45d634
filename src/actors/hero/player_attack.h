/*
 * Declares a melee attack behind the common attack interface, where a busy flag and two timers
 * carry a swing from its start to its end.
 */
#pragma once

#include "combat/weapons/attack_able.h"

namespace game {

class PlayerEntity;
class TimeManager;

/// The hero's melee attack: four swings, each used once before any comes again.
class PlayerAttack : public Component, public IAttackAble {
public:
    float AtkSpeed() const override { return speed; }
    void SetAtkSpeed(float value) override { speed = value; }
    // Says only that no swing is running; it checks neither range nor target.
    bool IsCanAttack() const override { return !isAtking; }
    void StartAtk(Ref<BaseEntity> target, Action<> callBack) override;
    void StopAtk() override;
    void UserShooting(float angle) override;

private:
    void Awake() override;
    int DrawSwing();
    void Strike(Ref<BaseEntity> target);

    Ref<PlayerEntity> playerEntity;
    float speed = 1;
    bool isAtking = false;
    // Indices of the swings still to come in this round.
    std::vector<int> unusedSwings;
    Shared<TimeManager> strikeTimer;
    Shared<TimeManager> endTimer;
};

}  // namespace game
