/*
 * Knocks victims back by writing a duration and a velocity into the damage records; it moves
 * nobody itself. The condition decides which step acts: AllDamage writes into the send record
 * before the blow lands, and Critical writes into the receive record afterwards, when the critical
 * damage can be read. Both steps share one filter, one chance and one velocity calculation.
 */
#include "combat/buffs/kinds/repel.h"

#include "combat/entity/base_entity.h"
#include "foundation/util/tools.h"

namespace game {

REGISTER_ASSET(BuffInfo_Repel);

void BuffInfo_Repel::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("conditionType", conditionType);
    fields("sendConditionDamageType", sendConditionDamageType);
    fields("sendConditionDamageFromType", sendConditionDamageFromType);
    fields("motiontype", motiontype);
    fields("speed", speed);
    fields("duration", duration);
    fields("repelP", repelP);
}

bool BuffInfo_Repel::IsCanReple(const DamageSendInfo& info) const {
    return Admits(sendConditionDamageFromType, info.fromType) && Admits(sendConditionDamageType, info.type);
}

void BuffInfo_Repel::OnSendDamageBefore(BuffHandle&, Ref<BaseEntity> self, Ref<BaseEntity> receiver,
                                        DamageSendInfo& info) {
    // The roll comes last, so a blow that the filter or the condition rules out uses up no random
    // number.
    if (!IsCanReple(info) || conditionType != ConditionType::AllDamage || !Tools::RandomBool(repelP)) return;
    info.RepleDuration = duration;
    info.RepleMotion = GetMotion(self, receiver, info);
}

void BuffInfo_Repel::OnSendDamageAfter(BuffHandle&, Ref<BaseEntity> self, Ref<BaseEntity> receiver,
                                       DamageSendInfo& info, DamageReceiveInfo& receiveInfo, int) {
    if (!IsCanReple(info) || conditionType != ConditionType::Critical) return;
    if (receiveInfo.criticalDamage <= 0 || !Tools::RandomBool(repelP)) return;
    receiveInfo.RepleDuration = duration;
    receiveInfo.RepleMotion = GetMotion(self, receiver, info);
}

// The direction is normalised before scaling, so distance does not matter: at speed 5, victims 2
// and 20 units away along x both get (5, 0, 0).
Vec3 BuffInfo_Repel::GetMotion(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, const DamageSendInfo& info) const {
    const auto awayFrom = [&](Vec3 origin) { return Normalized(receiver->Object()->Position() - origin) * speed; };
    if (motiontype == MotionType::SelfToTarget) return awayFrom(sender->Object()->Position());
    if (motiontype == MotionType::DamagePositionToTarget && info.hitPosition) return awayFrom(*info.hitPosition);
    return {};
}

}  // namespace game
