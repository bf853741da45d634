#pragma once

#include "foundation/prelude.h"

namespace game {

class BaseEntity;

/// What the hero attacks with, ranged or melee.
class IAttackAble {
public:
    virtual ~IAttackAble() = default;

    /// Attacks a second.
    virtual float AtkSpeed() const = 0;
    virtual void SetAtkSpeed(float value) = 0;
    virtual bool IsCanAttack() const = 0;
    /// `callBack` runs when the cycle ends, or at once if none can start. The target may be absent.
    virtual void StartAtk(Ref<BaseEntity> baseEntitys, Action<> callBack) = 0;
    /// Breaks the cycle off, without calling back.
    virtual void StopAtk() = 0;
    /// One silent shot at that yaw, outside the cycle.
    virtual void UserShooting(float angle) = 0;
};

}  // namespace game
