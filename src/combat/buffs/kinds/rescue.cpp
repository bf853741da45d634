/*
 * Watches the hits its carrier takes and, when one would leave too little health, cancels it,
 * heals the carrier and gives way to a second buff. One particular buff name is also entered in
 * the chapter manager's ignore list when it is added.
 */
#include "combat/buffs/kinds/rescue.h"

#include "combat/buffs/buff_able.h"
#include "combat/entity/base_entity.h"
#include "level/chapters/game_chapter_manager.h"

namespace game {

REGISTER_ASSET(BuffInfo_OnDamageRecoveryHp);

namespace {

constexpr const char* kOncePerRun = "Angel";
constexpr const char* kHealthLock = "LockHp3S";

}  // namespace

void BuffInfo_OnDamageRecoveryHp::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("minHpP", minHpP);
    fields("receiveHpP", receiveHpP);
    fields("IsFlowOnActive", IsFlowOnActive);
}

void BuffInfo_OnDamageRecoveryHp::OnAdd(Ref<BaseEntity>, BuffHandle&) { KeepOutOfOffers(AssetName()); }

void BuffInfo_OnDamageRecoveryHp::KeepOutOfOffers(const std::string& buffName) {
    if (buffName == kOncePerRun) GameChapterManager::Instance().AddBuffToIgnoreBuffs(buffName);
}

void BuffInfo_OnDamageRecoveryHp::OnReceiveDamage(BuffHandle& handle, Ref<BaseEntity>, Ref<BaseEntity> self,
                                                  DamageReceiveInfo& info) {
    BaseInfo& record = *self->baseInfo;
    // Judged on the health left after the hit: with 100 of 1000 health and a hit of 60, the share
    // is 0.04, which triggers a minHpP of 0.05.
    const bool isNeeded = (record.Hp() - info.damage) / record.MaxHp() <= minHpP;
    if (!isNeeded) return;

    // The heal builds on the health from before the hit, which is cancelled next.
    record.SetHp(record.Hp() + record.MaxHp() * receiveHpP);
    info.damage = 0;
    handle.RemoveLate();
    handle.buffAble->AddBuff(kHealthLock);
    if (IsFlowOnActive) FlowActivation(self);
}

}  // namespace game
