/*
 * Carries a blow from dealer to victim and works out what it costs. Area attacks gather their
 * victims and send them one by one through `TransmitDamage`, which runs a `DamagePass`: the
 * dealer's buffs, the sum, the dealer's buffs again, the victim's buffs, and then the loss of
 * health with its side effects. The order matters, since a hook sees and may change what the
 * earlier steps left in `info` or `result`. Thorns start a second pass in the opposite direction
 * before the first has finished.
 */
#include "combat/damage/damage_manager.h"

#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_able.h"
#include "combat/entity/base_entity.h"
#include "foundation/util/tools.h"
#include "screens/battle/floating_text/flow_info_manager.h"

namespace game {

namespace {

constexpr float kLeastDamage = 1;
constexpr float kHealthPerLifesteal = 100;

std::string NameOf(Ref<BaseEntity> entity) { return entity ? entity->Object()->Name() : ""; }

/// One blow on its way from the dealer to the victim. Buffs may rewrite `info` at any hook, flags included.
class DamagePass {
public:
    // The sender may be null, which leaves `senderInfo` null too; the receiver is read at once and
    // has to exist. `info` is a reference, so what a buff changes in it holds for the later steps
    // of the pass.
    DamagePass(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, DamageSendInfo& info, bool isMainBallistic)
        : sender(sender),
          receiver(receiver),
          senderInfo(sender ? sender->baseInfo : nullptr),
          receiverInfo(receiver->baseInfo),
          info(info),
          isMainBallistic(isMainBallistic) {}

    DamageReceiveInfo Run() {
        // Without `baseInfo` the victim has no values to reckon with, so the pass ends before any
        // buff has run.
        if (!receiverInfo) return {};
        if (const auto buffs = SenderBuffs()) buffs->InvokeOnSendDamageBefore(sender, receiver, info);
        // The result is filled only now, so that it takes over what the first hook changed in
        // `info`. `SenderBuffs` is asked anew at each hook because a buff may have set
        // `ignoreSenderBuff` in the meantime.
        BeginResult();
        WorkOutDamage();
        if (const auto buffs = SenderBuffs()) buffs->InvokeOnSendDamageAfter(sender, receiver, info, result);
        MeetReceiverBuffs();
        if (!info.ignoreTransmit) Apply();
        // The hero is told of the blow even when `ignoreTransmit` has skipped `Apply`.
        if (const auto hero = sender.As<PlayerEntity>()) hero->OnDoDameage(receiver, result);
        return std::move(result);
    }

private:
    /// Nothing if the dealer's buffs take no part.
    Ref<BuffAble> SenderBuffs() const { return sender && !info.ignoreSenderBuff ? sender->buffAble : nullptr; }

    void BeginResult() {
        result = {.damage = info.damage,
                  .type = info.type,
                  .fromType = info.fromType,
                  .fromEntity = sender,
                  .selfEntity = receiver,
                  .hitPosition = info.hitPosition,
                  .hitFromPosition = info.hitFromPosition,
                  .RepleMotion = info.RepleMotion,
                  .RepleDuration = info.RepleDuration};
    }

    // For example, 100 with a critical value of 50, 20 of remaining defence, a bonus of 0.5 and a
    // reduction of 0.2 gives (100 + 50 - 20) * 1.5 = 195, and then 156. Defence is subtracted
    // before the bonus multiplies; swapping the two would change the outcome.
    void WorkOutDamage() {
        float damage = info.damage;
        if (!info.ignoreCritical) {
            result.criticalDamage = DamageManager::GetCriticalValue(senderInfo);
            damage += result.criticalDamage;
        }
        if (!info.ignoreDefaese) damage -= DamageManager::GetDefaese(senderInfo, receiverInfo);
        if (!info.ignoreAddDamage) damage *= DamageManager::GetAddDamageP(senderInfo, receiverInfo);
        if (!info.ignoreReduceDamage) damage = DamageManager::GetAfterReduceDamage(senderInfo, receiverInfo, damage);
        // Defence above the damage would turn it negative, so 10 against 15 still costs 1. Evasion
        // comes after this floor and can bring the loss down to 0.
        result.damage = std::max(kLeastDamage, damage);
        if (!info.ignorePropMiss) DamageManager::CalMissProp(receiverInfo, result);
    }

    void MeetReceiverBuffs() {
        const Ref<BuffAble> buffs = receiver->buffAble;
        if (!buffs) return;
        // The names go into the result first, so that the victim's buffs can change the list
        // before it is attached.
        if (!info.ignoreSenderBuff) result.withBuffNames = DamageManager::CopyBuffWithNameList(info.withBuffNames);
        if (!info.ignoreReciverBuff) buffs->InvokeOnReceiveDamageInfo(sender, receiver, result);
        if (!info.ignoreSenderBuff) DamageManager::SendBuffToReceiver(sender, receiver, result.withBuffNames);
    }

    void Apply() {
        if (isMainBallistic && !info.ignoreHemophagia) DamageManager::Dohemophagia(sender, senderInfo);
        // The reply of thorns is a whole pass that ends before the victim loses health. It is
        // measured by `result.damage` as the victim's buffs left it, and a victim with `isLockHp`
        // gives none.
        if (!info.ignoreReciverBuff && !info.ignoreReturnBuff && !receiverInfo->isLockHp) {
            DamageManager::DoReturnAtk(sender, receiver, receiverInfo, info.type, result.damage);
        }
        receiver->ReceiveDamage(result);
        if (const auto buffs = SenderBuffs()) buffs->InvokeOnAfterDamage(sender, receiver, isMainBallistic);
        // Either side can silence the floating text: the dealer through `info`, the victim's buffs
        // through `result`.
        if (!info.ignoreFlowDamageInfo && !result.ignoreFlowDamageInfo) {
            FlowInfoManager::Instance().FlowDamageInfo(result);
        }
    }

    const Ref<BaseEntity> sender, receiver;
    const Ref<BaseInfo> senderInfo, receiverInfo;
    DamageSendInfo& info;
    const bool isMainBallistic;
    DamageReceiveInfo result;
};

}  // namespace

void DamageManager::ShpereDamageInfo::Describe(Fields& fields) {
    fields("center", center);
    fields("range", range);
    fields("atk", atk);
    fields("type", type);
    fields("fromType", fromType);
    fields("ignoreTags", ignoreTags);
}

void DamageManager::BoxDamageInfo::Describe(Fields& fields) {
    fields("atkP", atkP);
    fields("position", position);
    fields("halfExtents", halfExtents);
    fields("angle", angle);
    fields("tags", tags);
    fields("ignoreTags", ignoreTags);
    fields("info", info);
}

// `info` comes by value, so buffs rewrite a copy and the caller can use the same description
// again. A reply of thorns also comes through here and has its own `try`, so an exception caught
// there does not break off the blow that provoked it. Steps taken before a failure are not undone.
DamageReceiveInfo DamageManager::TransmitDamage(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, DamageSendInfo info,
                                                bool isMainBallistic) {
    try {
        return DamagePass(sender, receiver, info, isMainBallistic).Run();
    } catch (const std::exception& error) {
        Log::Fault(Format("[DamageManager] TransmitDamage Error sender:{0} receiver:{1} msg:{2}", NameOf(sender),
                          NameOf(receiver), error.what()));
        return {};
    }
}

float DamageManager::GetCriticalValue(Ref<BaseInfo> senderInfo) {
    return senderInfo ? senderInfo->GetCriticalValue() : 0;
}

// 30 of defence against 40 of break gives 0 and not -10, which would add damage. Without a dealer
// nothing is broken and the full defence counts.
float DamageManager::GetDefaese(Ref<BaseInfo> senderInfo, Ref<BaseInfo> receiverInfo) {
    const float defense = receiverInfo->Defense();
    return senderInfo ? std::max(0.f, defense - senderInfo->BreakDefense()) : defense;
}

// An `AddAtk` of 0.2 gives the factor 1.2; without a dealer the factor is 1.
float DamageManager::GetAddDamageP(Ref<BaseInfo> senderInfo, Ref<BaseInfo>) {
    return senderInfo ? 1 + senderInfo->AddAtk() : 1;
}

float DamageManager::GetAfterReduceDamage(Ref<BaseInfo>, Ref<BaseInfo> receiverInfo, float damage) {
    return damage - damage * receiverInfo->ReduceAtk();
}

// Evasion is all or nothing: the whole damage moves into `missDef` and leaves 0. No draw is made
// when `evade` is zero or less.
void DamageManager::CalMissProp(Ref<BaseInfo> receiverInfo, DamageReceiveInfo& receiveInfo) {
    const float evade = receiverInfo->evade();
    if (evade > 0 && receiveInfo.damage > 0 && Tools::RandomBool(evade)) {
        receiveInfo.missDef = std::exchange(receiveInfo.damage, 0);
    }
}

// The victim must have a `buffAble`, which is not tested here; `MeetReceiverBuffs` has done that
// before it calls.
void DamageManager::SendBuffToReceiver(Ref<BaseEntity> sender, Ref<BaseEntity> receiver,
                                       const std::vector<std::string>& withBuffNames) {
    for (const std::string& name : withBuffNames) receiver->buffAble->AddBuff(name, {sender}, {});
}

// The heal does not depend on the damage dealt: a `Hemophagia` of 0.05 gives 5 health.
void DamageManager::Dohemophagia(Ref<BaseEntity> sender, Ref<BaseInfo> senderInfo) {
    if (!sender || !senderInfo || senderInfo->Hemophagia() <= 0) return;
    sender->AddHp(senderInfo->Hemophagia() * kHealthPerLifesteal, AddHpFromType::Hemophagia);
}

void DamageManager::DoReturnAtk(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, Ref<BaseInfo> receiverInfo,
                                DamageType type, float damage) {
    // A reply is not itself answered, or two owners of thorns could strike each other without end.
    if (!sender || !receiverInfo || !receiverInfo->IsActiveAndEnabled() || type == DamageType::ReturnAtk) return;

    float share = receiverInfo->ReturnAtk();
    if (receiver->buffAble) share += receiver->buffAble->SumChangePropValues(EntityPropName::ReturnAtk);
    if (share <= 0) return;

    // Dealer and victim change places for the reply. A share of 0.3 of a blow of 50 starts out as
    // 15.
    DamageSendInfo reply{.damage = share * damage, .type = DamageType::ReturnAtk, .ignoreHemophagia = true};
    reply.SetTrueDamage(true);
    TransmitDamage(receiver, sender, std::move(reply));
}

void DamageManager::DoSphereDamage(const ShpereDamageInfo& info) {
    CreaeteDamageSphere(info.center, info.range, info.atk, info.self, info.ignoreTags, {}, info.type, info.fromType);
}

void DamageManager::CreaeteDamageSphere(Vec3 center, float range, float atk, Ref<BaseEntity> self,
                                        const Tags& ignoreTags, const Condition& checkFun, DamageType type,
                                        DamageFromType fromType) {
    // Only the height is replaced: a centre of (2, 0, 5) is tested from (2, 4, 5), and the blow
    // carries that point as its `hitPosition`.
    const Vec3 point = WithY(center, kSphereHeight);
    HitEachOnce(self, DetectionRangeTools::GetInRangeEntity(point, range, checkFun, {}, ignoreTags),
                {.damage = atk, .type = type, .fromType = fromType, .hitPosition = point});
}

// `atkP` is not applied here, so `info.damage` must already hold the finished amount.
void DamageManager::DoBoxDamage(const BoxDamageInfo& info) {
    CreaeteDamageBox(info.position, info.halfExtents, info.rotation(), info.self, info.info, {}, info.tags,
                     info.ignoreTags);
}

void DamageManager::CreaeteDamageBox(Vec3 position, Vec3 halfExtents, Quat rotation, Ref<BaseEntity> self,
                                     const DamageSendInfo& info, const Condition& checkConfition, const Tags& tags,
                                     const Tags& ignoreTags) {
    HitEachOnce(self,
                DetectionRangeTools::GetInBoxEntity(position, halfExtents, rotation, checkConfition, tags, ignoreTags),
                info);
}

void DamageManager::HitEachOnce(Ref<BaseEntity> self, const DetectionRangeTools::Entities& victims,
                                DamageSendInfo info) {
    for (const Ref<BaseEntity>& victim : victims) {
        if (Contains(tempRecs, victim)) continue;
        // Each victim's pass gets its own copy of `info`, so what buffs rewrite for one does not
        // carry over to the next.
        TransmitDamage(self, victim, info);
        tempRecs.push_back(victim);
    }
    // The list is static and outlives the call, so these victims would be spared by the next area
    // blow if it were not emptied.
    tempRecs.clear();
}

}  // namespace game
