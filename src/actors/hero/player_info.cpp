#include "actors/hero/player_info.h"

#include "foundation/events/event_center.h"
#include "playerdata/account/user_data_tools.h"

namespace game {

REGISTER_COMPONENT(PlayerInfo);

void PlayerInfo::Describe(Fields& fields) {
    BaseInfo::Describe(fields);
    fields("rollDistance", rollDistance);
    fields("AtkAlertangle", AtkAlertangle);
    fields("AddSpeed", AddSpeed);
    fields("atkRange", atkRange);
}

float PlayerInfo::MoneyAdd() { return Get(EntityPropName::MoneyAdd); }  // UNBUILT

void PlayerInfo::Start() {
    HpAction += [] { EventCenter::Broadcast(MyEventType::PlayerHp); };
    StaminaAction += [] { EventCenter::Broadcast(MyEventType::PlayerStamina); };
}

}  // namespace game
