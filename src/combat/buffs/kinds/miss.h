#pragma once

#include "combat/buffs/buff_info.h"

namespace game {

/// A chance to evade hits of one type and source, or of any.
class BuffInfo_SimpleMiss : public BuffInfo_OnDamageReceive {
public:
    void Describe(Fields& fields) override;
    void OnReceiveDamage(BuffHandle& handle, Ref<BaseEntity> sender, Ref<BaseEntity> self,
                         DamageReceiveInfo& info) override;

    /// Evades with that chance, and then plays `EffectInfos[0]` if there is one.
    virtual void MissDamage(DamageReceiveInfo& info, float chance);
    /// Whether it is a hit that this buff can evade.
    virtual bool CheckMiss(const DamageReceiveInfo& info, float chance) const;

    float p = 0;
    DamageFromType fromType = DamageFromType::UnKnow;
    DamageType damageType = DamageType::Unknow;
};

/// The same, with a better chance against hits from certain directions.
class BuffInfo_MissForwordAngle : public BuffInfo_SimpleMiss {
public:
    void Describe(Fields& fields) override;
    void OnReceiveDamage(BuffHandle& handle, Ref<BaseEntity> sender, Ref<BaseEntity> self,
                         DamageReceiveInfo& info) override;

    Vec2 angleRange{};  ///< Degrees from straight ahead, both ends included.
    float anglePAdd = 0;
};

/// A hit may open a window of time in which every hit is evaded. It shows `EffectInfos[0]` meanwhile.
class BuffInfo_Miss : public BuffInfo_OnDamageReceive {
public:
    /// What one carrier's dodge keeps while it is up: its effect and the timer that ends it.
    class TempData : public BuffTempData {
    public:
        void Close();

        bool active = false;
        Shared<FXHandle> fxHandle;
        Shared<TimeManager> timer;
    };

    void Describe(Fields& fields) override;
    void OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) override;
    std::string GetRunningInfo(BuffHandle& handle) const override;
    void OnReceiveDamage(BuffHandle& handle, Ref<BaseEntity> sender, Ref<BaseEntity> self,
                         DamageReceiveInfo& info) override;

    float activeP = 1;  ///< The chance of each hit to open the window.
    int activeC = -1;   ///< Its length in seconds.
    DamageFromType fromType = DamageFromType::UnKnow;
    float missP = 0.5f;  ///< Has no effect: an open window evades everything.

private:
    void Open(Ref<BaseEntity> entity, TempData& data) const;
};

}  // namespace game
