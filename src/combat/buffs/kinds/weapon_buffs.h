#pragma once

#include "combat/buffs/buff_info.h"

namespace game {

class RemoteAttackBase;

/// Base of the kinds that change the hero's bullet pattern. On anyone else, or without a ranged weapon, they do
/// nothing.
class BuffInfo_Weapon : public BuffInfo {
public:
    void OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnRepeatAdd(Ref<BaseEntity> entity, BuffHandle& handle) override { OnAdd(entity, handle); }
    void OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) override;

protected:
    /// Runs for each new stack; `stacks` includes it.
    virtual void Fit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const = 0;
    /// Undoes every stack.
    virtual void Unfit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const = 0;
};

/// Bullets pierce. It cannot be stacked.
class BuffInfo_RangeDamage : public BuffInfo_Weapon {
public:
    void OnRepeatAdd(Ref<BaseEntity> entity, BuffHandle& handle) override { BuffInfo::OnRepeatAdd(entity, handle); }

private:
    void Fit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const override;
    void Unfit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const override;
};

/// One more volley for each stack, at the price of some damage.
class BuffInfo_RapidlyFire : public BuffInfo_Weapon {
    void Fit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const override;
    void Unfit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const override;
};

/// Bullets bounce off walls.
class BuffInfo_Reflect : public BuffInfo_Weapon {
public:
    void Describe(Fields& fields) override;

    int reflectCount = 0;  ///< For each stack.

private:
    void Fit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const override;
    void Unfit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const override;
};

/// Bullets jump on to further enemies.
class BuffInfo_PlayerBulletEjection : public BuffInfo_Weapon {
    void Fit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const override;
    void Unfit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const override;
};

/// One more bullet straight ahead for each stack.
class BuffInfo_TrajectoryForward : public BuffInfo_Weapon {
    void Fit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const override;
    void Unfit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const override;
};

/// One more pair of side bullets for each stack.
class BuffInfo_TrajectoryOblique : public BuffInfo_Weapon {
    void Fit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const override;
    void Unfit(RemoteAttackBase& pattern, BaseEntity& hero, int stacks) const override;
};

}  // namespace game
