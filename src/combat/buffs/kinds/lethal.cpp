/*
 * Sends its carrier one huge blow of true damage, in the name of whoever gave the buff, as soon as
 * it is added.
 */
#include "combat/buffs/kinds/lethal.h"

#include "combat/damage/damage_manager.h"
#include "combat/entity/base_entity.h"

namespace game {

REGISTER_ASSET(BuffInfo_Lethal);

namespace {

constexpr float kOverkill = 10;  ///< Times the victim's full health.

}  // namespace

void BuffInfo_Lethal::OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) {
    // Measured from full health, not from what is left: a maximum of 500 makes a blow of 5000.
    DamageSendInfo blow{.damage = kOverkill * entity->baseInfo->MaxHp(),
                        .type = DamageType::Buff,
                        .fromType = DamageFromType::Buff,
                        .ignoreHemophagia = true,
                        .ignoreFlowDamageInfo = true};
    blow.SetTrueDamage(true);
    DamageManager::TransmitDamage(handle.withInfo.Sender, entity, std::move(blow));
}

}  // namespace game
