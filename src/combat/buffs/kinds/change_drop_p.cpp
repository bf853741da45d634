/*
 * Adds the buff's list of odds to the hero's table of drop bonuses when it is added, and subtracts
 * the same amounts when it leaves. Carriers that are not the hero are passed over in both steps.
 */
#include "combat/buffs/kinds/change_drop_p.h"

#include "actors/hero/player_entity.h"

namespace game {

REGISTER_ASSET(BuffInfo_ChangeDropP);

void BuffInfo_ChangeDropP::Info::Describe(Fields& fields) {
    fields("dropType", dropType);
    fields("odds", odds);
}

void BuffInfo_ChangeDropP::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("list", list);
}

void BuffInfo_ChangeDropP::OnAdd(Ref<BaseEntity> entity, BuffHandle&) {
    const Ref<PlayerEntity> hero = entity.As<PlayerEntity>();
    if (!hero) return;
    for (const Info& entry : list) hero->playerInfo->DropEquipAddP()[entry.dropType] += entry.odds;
}

void BuffInfo_ChangeDropP::OnRemove(Ref<BaseEntity> entity, BuffHandle&) {
    const Ref<PlayerEntity> hero = entity.As<PlayerEntity>();
    if (!hero) return;
    for (const Info& entry : list) {
        // Looks the entry up without creating it, so a type missing from the table is skipped.
        if (int* bonus = hero->playerInfo->DropEquipAddP().Find(entry.dropType)) *bonus -= entry.odds;
    }
}

}  // namespace game
