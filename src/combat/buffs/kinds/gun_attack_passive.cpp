/*
 * Builds up attribute changes blow by blow and drops them together after a rest. A blow from the
 * hero resets the time in the carrier's temp data and, below the cap, adds a copy of the first
 * change. A logic update then counts the rest and clears the stacks. The pause flag that holds
 * this count sits on the buff itself, not in the temp data.
 */
#include "combat/buffs/kinds/gun_attack_passive.h"

#include "actors/hero/player_entity.h"
#include "combat/skills/skill_update.h"
#include "foundation/events/event_center.h"
#include "foundation/update/update_action.h"
#include "foundation/update/update_manager.h"

namespace game {

REGISTER_ASSET(BuffInfo_GunAttackPassive);

namespace {

using PropTools = BuffInfo_ChangePropTools;

}  // namespace

void BuffInfo_GunAttackPassive::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("propList", propList);
    fields("stackingMaxNum", stackingMaxNum);
    fields("stackingTime", stackingTime);
}

void BuffInfo_GunAttackPassive::OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) {
    // The last run's hero went without its remove steps, perhaps in a pause that never ended.
    EventCenter::Removelistener(MyEventType::GamePause, this, &BuffInfo_GunAttackPassive::PausingThis);
    EventCenter::Addlistener(MyEventType::GamePause, this, &BuffInfo_GunAttackPassive::PausingThis);
    // The listener hears just later changes, so a pause already under way is read here.
    isThisPausing = IsLevelPaused();

    const auto data = PropTools::CreateTempDataToHandle<TempData>(entity, handle);
    data->baseEntity = entity;
    data->stackingNum = 0;
    // Made here but not registered: the first stack does that, so there is no update to run before
    // a blow.
    data->updateActions =
        MakeShared<UpdateAction>(Action<>(data.Get(), [this, own = Ref(data.Get())] { CountRest(*own); }));
}

void BuffInfo_GunAttackPassive::OnRemove(Ref<BaseEntity> entity, BuffHandle& handle) {
    PropTools::RemovePropAddition<TempData>(entity, handle);
    EventCenter::Removelistener(MyEventType::GamePause, this, &BuffInfo_GunAttackPassive::PausingThis);
}

void BuffInfo_GunAttackPassive::OnSendDamageBefore(BuffHandle& handle, Ref<BaseEntity> self, Ref<BaseEntity>,
                                                   DamageSendInfo&) {
    if (!self.As<PlayerEntity>()) return;
    const auto data = handle.GetOrCreateTempData<TempData>();
    // Comes before the cap check, so a blow at full stack still restarts the rest.
    data->time = 0;
    if (data->stackingNum >= stackingMaxNum) return;

    // The list goes on as a whole, so the old additions come off first. With two stacks in place,
    // the third blow takes them off and adds three.
    PropTools::RemovePropAddition<TempData>(data->baseEntity, handle);
    ++data->stackingNum;
    data->propList.push_back(propList.at(0));
    PropTools::AddPropAddition<TempData>(self, handle);
    // The flag keeps later blows from registering the same action twice; CountRest lowers it when
    // the stacks end.
    if (!std::exchange(data->isRegist, true)) UpdateManager::RegistLogic(data->updateActions);
}

void BuffInfo_GunAttackPassive::CountRest(TempData& data) const {
    if (isThisPausing) return;
    data.time += UpdateManager::LogicFrameTime;
    if (data.time < stackingTime) return;

    UpdateManager::UnRegistLogic(data.updateActions);
    data.isRegist = false;
    data.time = 0;
    data.stackingNum = 0;
    data.propList.clear();
    PropTools::RemovePropAddition<TempData>(data.baseEntity, *data.handle);
}

}  // namespace game
