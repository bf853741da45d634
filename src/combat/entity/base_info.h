#pragma once

#include "combat/attributes/prop_able.h"

namespace game {

/// An entity's attributes. A getter gives the final value, and a setter writes the base value.
class BaseInfo : public PropAble {
public:
    void Describe(Fields& fields) override;

    /// From 0 to `MaxHp`.
    float Hp() { return Clamp(hp(), 0, MaxHp()); }
    /// Clamps. Ignores a value that is not finite, and while `isLockHp` is set one that is no gain.
    void SetHp(float value);
    /// From 0 to `MaxMp`.
    float Mp() { return Clamp(mp(), 0, MaxMp()); }
    void SetMp(float value);

    // The same without clamp, lock or notice
    float hp() { return Get(EntityPropName::Hp, kDefaultHp); }
    float mp() { return Get(EntityPropName::Mp, kDefaultMp); }
    void SetRawHp(float value) { Set(EntityPropName::Hp, value); }
    void SetRawMp(float value) { Set(EntityPropName::Mp, value); }

    float MaxHp() { return Get(EntityPropName::MaxHp, kDefaultHp); }
    float MaxMp() { return Get(EntityPropName::MaxMp, kDefaultMp); }
    float Atk() { return Get(EntityPropName::Atk, kDefaultAtk); }
    float CriticalDouble() { return Get(EntityPropName::CriticalDouble, kDefaultCriticalDouble); }
    float MoveSpeed() { return Get(EntityPropName::MoveSpeed, kDefaultMoveSpeed); }
    float Defense() { return Get(EntityPropName::Defense); }
    float CriticalChance() { return Get(EntityPropName::CriticalChance); }
    float ReduceAtk() { return Get(EntityPropName::ReduceAtk); }
    float ReturnAtk() { return Get(EntityPropName::ReturnAtk); }
    float Hemophagia() { return Get(EntityPropName::Hemophagia); }
    float BreakDefense() { return Get(EntityPropName::BreakDefense); }
    float AddAtk() { return Get(EntityPropName::AddAtk); }
    float evade() { return Get(EntityPropName::Evade); }

    void SetMaxHp(float value) { Set(EntityPropName::MaxHp, value); }
    void SetMaxMp(float value) { Set(EntityPropName::MaxMp, value); }
    void SetAtk(float value) { Set(EntityPropName::Atk, value); }
    void SetCriticalDouble(float value) { Set(EntityPropName::CriticalDouble, value); }
    void SetMoveSpeed(float value) { Set(EntityPropName::MoveSpeed, value); }
    void SetDefense(float value) { Set(EntityPropName::Defense, value); }
    void SetCriticalChance(float value) { Set(EntityPropName::CriticalChance, value); }
    void SetReduceAtk(float value) { Set(EntityPropName::ReduceAtk, value); }
    void SetReturnAtk(float value) { Set(EntityPropName::ReturnAtk, value); }
    void SetHemophagia(float value) { Set(EntityPropName::Hemophagia, value); }
    void SetBreakDefense(float value) { Set(EntityPropName::BreakDefense, value); }
    void SetAddAtk(float value) { Set(EntityPropName::AddAtk, value); }
    void SetEvade(float value) { Set(EntityPropName::Evade, value); }

    /// Rolls for a critical hit, and gives its extra damage or 0.
    float GetCriticalValue();

    std::string name;       ///< A text key.
    Event<> dataChange;     ///< Raised by the owner after it has reloaded every attribute.
    Event<> HpAction;       ///< After each accepted `SetHp`.
    Event<> StaminaAction;  ///< After each accepted `SetMp`.
    bool isLockHp = false;  ///< Health can only rise.
    bool isLockMp = false;
    float fBaseAtk = 0;  ///< The hero's attack before buffs.
    float sightRange = 5;
    float Alertangle = 90;
    bool isCanRepel = true;
    int level = 1;
    float figureInfoYOffset = 7;  ///< The height of its name bar.

private:
    static constexpr float kDefaultHp = 100;
    static constexpr float kDefaultMp = 1000;
    static constexpr float kDefaultAtk = 10;
    static constexpr float kDefaultCriticalDouble = 2;
    static constexpr float kDefaultMoveSpeed = 7;
};

/// The attributes of a plain level object that has health.
class ObjectInfo : public BaseInfo {};

}  // namespace game
