/*
 * Adds the account's share to the hero's gold bonus, takes it off again when a saved total is
 * restored, and passes health and stamina changes on to the event bus.
 */
#include "actors/hero/player_info.h"

#include "foundation/events/event_center.h"
#include "playerdata/account/user_data_tools.h"

namespace game {

REGISTER_COMPONENT(PlayerInfo);

namespace {

float AccountMoneyAdd() {
    return static_cast<float>(UserDataTools::GetDataAddition(UserDataTools::DataAddType::LevelGold));
}

}  // namespace

void PlayerInfo::Describe(Fields& fields) {
    BaseInfo::Describe(fields);
    fields("rollDistance", rollDistance);
    fields("AtkAlertangle", AtkAlertangle);
    fields("AddSpeed", AddSpeed);
    fields("atkRange", atkRange);
}

float PlayerInfo::MoneyAdd() { return Get(EntityPropName::MoneyAdd) + AccountMoneyAdd(); }

void PlayerInfo::RestoreMoneyAdd(float total) {
    // With a base of 10 and a `MoneyAdd` of 30 the additions are 20; restoring 50 writes 30, which
    // reads back as 50.
    const float additions = MoneyAdd() - GetBase(EntityPropName::MoneyAdd);
    SetMoneyAdd(total - additions);
}

void PlayerInfo::Start() {
    HpAction += [] { EventCenter::Broadcast(MyEventType::PlayerHp); };
    StaminaAction += [] { EventCenter::Broadcast(MyEventType::PlayerStamina); };
}

}  // namespace game
