#pragma once

#include "combat/buffs/buff_info.h"
#include "combat/buffs/change_prop_tools.h"
#include "foundation/singletons/pause_able.h"

namespace game {

class UpdateAction;

/// A weapon's own buff: each of the hero's blows adds a stack, and a rest from fighting takes them all away.
class BuffInfo_GunAttackPassive : public BuffInfo_OnDamageSend, public IPauseAble {
public:
    /// What one carrier's passive keeps: its stack, and the time since its last blow.
    class TempData : public BuffInfo_ChangePropTools::TempData {
    public:
        bool isRegist = false;
        Ref<BaseEntity> baseEntity;
        int stackingNum = 0;
        Shared<UpdateAction> updateActions;
        float time = 0;  ///< Seconds since the last blow.
    };

    void Describe(Fields& fields) override;

    bool IsNeedSave() const override { return false; }
    void OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnSendDamageBefore(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity> receiver,
                            DamageSendInfo& info) override;
    void OnSendDamageAfter(BuffHandle&, Ref<BaseEntity>, Ref<BaseEntity>, DamageSendInfo&, DamageReceiveInfo&,
                           int) override {}

    bool IsThisPausing() const override { return isThisPausing; }
    void PausingThis(bool isPausing) override { isThisPausing = isPausing; }

    std::vector<ChangePropInfo> propList;  ///< The first entry is one stack.
    int stackingMaxNum = 3;
    float stackingTime = 3;  ///< The seconds of rest that end the stacks.

private:
    void CountRest(TempData& data) const;

    bool isThisPausing = false;
};

}  // namespace game
