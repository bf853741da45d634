#pragma once

#include "combat/buffs/buff_info.h"
#include "combat/buffs/change_prop_tools.h"

namespace game {

/// Base of the kinds that change attributes when a blow wins a roll. While that lasts they show `EffectInfos[0]`.
class BuffInfo_ChangePropByChance : public BuffInfo_OnDamageSend {
public:
    /// Whether the chance came up, and its effect.
    class TempData : public BuffInfo_ChangePropTools::TempData {
    public:
        bool active = false;
        Shared<FXHandle> fxHandle;
    };

    void Describe(Fields& fields) override;

    float duration() const { return Duration; }
    const std::vector<ChangePropInfo>& PropList() const { return propList; }

    float activeP = 1;  ///< The chance of each blow.
    int activeC = -1;   ///< How long it lasts, in the kind's own unit.
    std::vector<ChangePropInfo> propList;
};

/// The changes last `activeC` seconds, during which no blow rolls; for 0 or less, the one blow.
class BuffInfo_ChangePropAtKTime : public BuffInfo_ChangePropByChance {
public:
    /// The timer that ends the change.
    class TempData : public BuffInfo_ChangePropByChance::TempData {
    public:
        Shared<TimeManager> timer;
    };

    void OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) override;
    std::string GetRunningInfo(BuffHandle& handle) const override;
    void OnSendDamageBefore(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity> receiver,
                            DamageSendInfo& info) override;
    void OnSendDamageAfter(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity> receiver, DamageSendInfo& info,
                           DamageReceiveInfo& receiveInfo, int interval) override;

    virtual void Active(Ref<BaseEntity> receiver, TempData& tempData, BuffHandle& handle);
    virtual void DisActive(TempData& tempData);
};

/// The changes hold for `activeC` blows, and every blow rolls again. With -1 they pile up until the buff leaves.
class BuffInfo_ChangePropAtKTimes : public BuffInfo_ChangePropByChance {
public:
    /// The blows that the change lasts for.
    class TempData : public BuffInfo_ChangePropByChance::TempData {
    public:
        int count = 0;  ///< Blows left.
    };

    void OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) override;
    std::string GetRunningInfo(BuffHandle& handle) const override;
    void OnSendDamageBefore(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity> receiver,
                            DamageSendInfo& info) override;
    void OnSendDamageAfter(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity> receiver, DamageSendInfo& info,
                           DamageReceiveInfo& receiveInfo, int interval) override;

    virtual void Active(Ref<BaseEntity> receiver, TempData& tempData);
    virtual void DisActive(TempData& tempData);
};

}  // namespace game
