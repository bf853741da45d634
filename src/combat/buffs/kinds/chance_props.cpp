/*
 * Rolls a chance when the carrier is about to strike and, on success, changes its attributes for a
 * while. One kind measures `activeC` on a timer, or lasts for a single blow if it is 0 or less;
 * the other counts blows. The hook before a blow rolls and applies, the one after it takes back
 * what was meant for that blow, and removal clears up what is still running. The hooks share their
 * state through the handle's temp data.
 */
#include "combat/buffs/kinds/chance_props.h"

#include "foundation/time/my_time_manager.h"
#include "foundation/util/tools.h"

namespace game {

REGISTER_ASSET(BuffInfo_ChangePropAtKTime);
REGISTER_ASSET(BuffInfo_ChangePropAtKTimes);

namespace {

using PropTools = BuffInfo_ChangePropTools;

// With this count the additions are not taken back after a blow but stay until `OnRemove`.
constexpr int kUntilRemoved = -1;

}  // namespace

void BuffInfo_ChangePropByChance::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("activeP", activeP);
    fields("activeC", activeC);
    fields("propList", propList);
}

void BuffInfo_ChangePropAtKTime::OnSendDamageBefore(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity>,
                                                    DamageSendInfo&) {
    const auto data = PropTools::CreateTempDataToHandle<TempData>(self, handle);
    // Has to be filled before the changes are applied, as they are read from the temp data and not
    // from the asset.
    data->propList = propList;
    // While an activation runs there is no new roll, so it is neither restarted nor prolonged.
    if (data->active || !Tools::RandomBool(activeP)) return;
    Active(self, *data, handle);
    // A timed activation is applied only if it has its timer: the hook after the blow leaves the
    // timed case alone, so without one the changes would last until the buff is removed.
    if (data->active && (data->timer || activeC <= 0)) PropTools::AddPropAddition<TempData>(self, handle);
}

void BuffInfo_ChangePropAtKTime::OnSendDamageAfter(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity>,
                                                   DamageSendInfo&, DamageReceiveInfo&, int) {
    const auto data = handle.GetOrCreateTempData<TempData>();
    // Only an untimed activation ends with its blow; a timed one is left to `expire`.
    if (!data->active || data->timer || activeC > 0) return;
    PropTools::RemovePropAddition<TempData>(self, handle);
    DisActive(*data);
}

void BuffInfo_ChangePropAtKTime::Active(Ref<BaseEntity> receiver, TempData& tempData, BuffHandle& handle) {
    tempData.active = true;
    KeepEffectOn(receiver, tempData.fxHandle);
    if (activeC > 0) {
        const Action<> expire(&handle, [this, receiver, data = Ref(&tempData)] {
            DisActive(*data);
            PropTools::RemovePropAddition<TempData>(receiver, *data->handle);
        });
        tempData.timer = MyTimeManager::AddTimeTask(static_cast<float>(activeC), expire, true);
    }
    FlowActivation(receiver);
}

void BuffInfo_ChangePropAtKTime::DisActive(TempData& tempData) {
    tempData.active = false;
    EndEffect(tempData.fxHandle);
    // Also reached from the timer's own callback, and with an empty slot after an untimed
    // activation.
    MyTimeManager::RemoveTimer(std::exchange(tempData.timer, nullptr));
}

void BuffInfo_ChangePropAtKTime::OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) {
    // There may be no temp data yet if the carrier has not struck. The timer is stopped before the
    // changes are taken back, so that it does not fire for a buff that is gone.
    if (const auto data = handle.tempData.As<TempData>()) DisActive(*data);
    PropTools::RemovePropAddition<TempData>(entity, handle);
}

std::string BuffInfo_ChangePropAtKTime::GetRunningInfo(BuffHandle& handle) const {
    const auto data = handle.GetTempData<TempData>();
    if (!data || !data->active) return "UnActive";
    return Format("Active Timer:{0}", data->timer ? data->timer->Remaining() : 0);
}

void BuffInfo_ChangePropAtKTimes::OnSendDamageBefore(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity>,
                                                     DamageSendInfo&) {
    const auto data = PropTools::CreateTempDataToHandle<TempData>(self, handle);
    data->propList = propList;
    // Rolled even during a run: with an `activeC` of 3 and 1 blow left, a success sets the count
    // back to 3.
    if (Tools::RandomBool(activeP)) Active(self, *data);
    if (data->active && (data->count > 0 || data->count == kUntilRemoved)) {
        PropTools::AddPropAddition<TempData>(self, handle);
    }
}

void BuffInfo_ChangePropAtKTimes::OnSendDamageAfter(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity>,
                                                    DamageSendInfo&, DamageReceiveInfo&, int) {
    const auto data = handle.GetOrCreateTempData<TempData>();
    if (!data->active) return;
    if (data->count > 0) {
        // Taken off after each counted blow and put on again before the next, so the changes do
        // not linger between blows.
        PropTools::RemovePropAddition<TempData>(self, handle);
        // With an `activeC` of 2 the first blow leaves 1 and the run goes on; the second leaves 0
        // and ends it.
        if (--data->count > 0) return;
    }
    DisActive(*data);
}

void BuffInfo_ChangePropAtKTimes::Active(Ref<BaseEntity> receiver, TempData& tempData) {
    tempData.active = true;
    tempData.count = activeC;
    KeepEffectOn(receiver, tempData.fxHandle);
    FlowActivation(receiver);
}

void BuffInfo_ChangePropAtKTimes::DisActive(TempData& tempData) {
    tempData.active = false;
    EndEffect(tempData.fxHandle);
}

void BuffInfo_ChangePropAtKTimes::OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) {
    // This kind starts no timer, so ending the effect and taking back the changes is enough.
    if (const auto data = handle.tempData.As<TempData>()) EndEffect(data->fxHandle);
    PropTools::RemovePropAddition<TempData>(entity, handle);
}

std::string BuffInfo_ChangePropAtKTimes::GetRunningInfo(BuffHandle& handle) const {
    const auto data = handle.GetTempData<TempData>();
    return data && data->active ? Format("Active Count:{0}", data->count) : "UnActive";
}

}  // namespace game
