/*
 * Applies attribute changes to a carrier through the shared prop tools, working from a list in the
 * handle's temp data. One kind copies its list as it is; the other listens to the carrier's health
 * and scales its list to the share lost. Either way the temp data must exist and its list be
 * filled before the tools apply it.
 */
#include "combat/buffs/kinds/change_prop.h"

#include "combat/entity/base_entity.h"

namespace game {

REGISTER_ASSET(BuffInfo_ChangeProp);
REGISTER_ASSET(BuffInfo_ChangePropByLostHp);

namespace {

using PropTools = BuffInfo_ChangePropTools;

}  // namespace

void BuffInfo_ChangeProp::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("propList", propList);
}

void BuffInfo_ChangeProp::OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) {
    PropTools::CreateTempDataToHandle(entity, handle)->propList = propList;
    PropTools::AddPropAddition(entity, handle);
}

void BuffInfo_ChangeProp::OnRepeatAdd(Ref<BaseEntity> entity, BuffHandle& handle) {
    PropTools::RefreshAdditionData(entity, handle);
}

void BuffInfo_ChangeProp::OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) {
    PropTools::RemovePropAddition(entity, handle);
}

void BuffInfo_ChangeProp::OnDataRefresh(Ref<BaseEntity> entity, BuffHandle& handle) {
    PropTools::RefreshAdditionData(entity, handle);
}

std::string BuffInfo_ChangeProp::GetRunningInfo(BuffHandle& handle) const { return PropTools::DescribeApplied(handle); }

void BuffInfo_ChangePropByLostHp::TempData::HpChange() {
    BaseInfo& record = *entity->baseInfo;
    // With 150 of 200 health left this gives 25, so a change of 2 per percent becomes 50.
    const int lostPercent = RoundToInt((record.MaxHp() - record.Hp()) / record.MaxHp() * 100);
    // Starts again from the asset's list, because scaling the last result would compound the
    // losses.
    propList = buff.As<BuffInfo_ChangePropByLostHp>()->propList;
    for (ChangePropInfo& change : propList) change.value *= static_cast<float>(lostPercent);
    PropTools::RefreshAdditionData<TempData>(entity, *handle);
}

void BuffInfo_ChangePropByLostHp::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("propList", propList);
}

void BuffInfo_ChangePropByLostHp::OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) {
    const auto data = PropTools::CreateTempDataToHandle<TempData>(entity, handle);
    entity->baseInfo->HpAction += {data.Get(), &TempData::HpChange};
    // Applies the loss that the carrier already has, as subscribing alone changes nothing.
    data->HpChange();
}

void BuffInfo_ChangePropByLostHp::OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) {
    // Unsubscribes before the changes come off, so that a later health change cannot put them back
    // or call into temp data that is gone.
    if (const auto data = handle.GetTempData<TempData>())
        entity->baseInfo->HpAction -= {data.Get(), &TempData::HpChange};
    PropTools::RemovePropAddition<TempData>(entity, handle);
    handle.tempData = nullptr;
}

void BuffInfo_ChangePropByLostHp::OnDataRefresh(Ref<BaseEntity> entity, BuffHandle& handle) {
    PropTools::RefreshAdditionData<TempData>(entity, handle);
}

std::string BuffInfo_ChangePropByLostHp::GetRunningInfo(BuffHandle& handle) const {
    return PropTools::DescribeApplied(handle);
}

}  // namespace game
