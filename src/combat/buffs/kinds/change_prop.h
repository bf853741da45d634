#pragma once

#include "combat/buffs/buff_info.h"
#include "combat/buffs/change_prop_tools.h"

namespace game {

/// Changes attributes for as long as it is carried; each stack adds as much again.
class BuffInfo_ChangeProp : public BuffInfo {
public:
    void Describe(Fields& fields) override;

    void OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnRepeatAdd(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnDataRefresh(Ref<BaseEntity> entity, BuffHandle& handle) override;
    std::string GetRunningInfo(BuffHandle& handle) const override;

    float duration() const { return Duration; }
    const std::vector<ChangePropInfo>& PropList() const { return propList; }

    std::vector<ChangePropInfo> propList;
};

/// Changes attributes in proportion to the health that its carrier has lost.
class BuffInfo_ChangePropByLostHp : public BuffInfo {
public:
    /// Its `propList` is the asset's, scaled to the loss.
    class TempData : public BuffInfo_ChangePropTools::TempData {
    public:
        void HpChange();
    };

    void Describe(Fields& fields) override;

    void OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) override;
    void OnDataRefresh(Ref<BaseEntity> entity, BuffHandle& handle) override;
    std::string GetRunningInfo(BuffHandle& handle) const override;

    std::vector<ChangePropInfo> propList;  ///< For each percent lost.
};

}  // namespace game
