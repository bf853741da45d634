#pragma once

#include "combat/buffs/buff_info.h"

namespace game {

class EffectGoAciveCountController;

/// Absorbs damage until its pool is used up, and shows what is left on the name bar.
class BuffInfo_Shield : public BuffInfo_OnDamageReceive {
public:
    /// What is left of one carrier's shield.
    class TempData : public BuffTempData {
    public:
        void Describe(Fields& fields) override;

        float maxHp = 0;
        float currentHp = 0;
    };

    /// What is left of a carried shield, from 0 to 1.
    static float FractionLeft(const BuffHandle& handle);

    void Describe(Fields& fields) override;
    bool IsNeedSaveData() const override { return true; }
    void OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) override;
    std::string GetRunningInfo(BuffHandle& handle) const override;
    void OnReceiveDamage(BuffHandle& handle, Ref<BaseEntity> sender, Ref<BaseEntity> self,
                         DamageReceiveInfo& info) override;

    /// The size of the pool for that entity in the current level.
    float GetHieldHp(Ref<BaseEntity> entity) const;

    // The pool: a base, and more for each chapter, for each level, and as a share of the carrier's full health
    float hieldHp = 0;
    float chapterK = 0;
    float levelK = 0;
    float hpP = 0;
};

/// Blocks a number of hits whole, except the damage of buffs. Its add effect shows a piece for each block left.
class BuffInfo_ShieldTimes : public BuffInfo_OnDamageReceive {
public:
    /// The hits that one carrier's shield has left, and the effect that shows them.
    class TempData : public BuffTempData {
    public:
        void Describe(Fields& fields) override { fields("count", count); }
        /// Takes the pieces of the effect, once its object is there.
        void ShowOn(const Shared<FXHandle>& effect);

        int count = 0;
        Ref<EffectGoAciveCountController> ctrl;
    };

    void Describe(Fields& fields) override;
    bool IsNeedSaveData() const override { return true; }
    void OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) override;
    std::string GetRunningInfo(BuffHandle& handle) const override;
    void OnReceiveDamage(BuffHandle& handle, Ref<BaseEntity> sender, Ref<BaseEntity> self,
                         DamageReceiveInfo& info) override;

    int hieldCount = 0;
};

}  // namespace game
