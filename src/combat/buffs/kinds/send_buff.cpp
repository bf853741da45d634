/*
 * Lets a blow that passes the filters and the roll carry another buff to the victim. It only notes
 * the buff's name in the send record, then shows a delayed text over the dealer if the victim did
 * not have that buff yet.
 */
#include "combat/buffs/kinds/send_buff.h"

#include "combat/buffs/buff_able.h"
#include "combat/entity/base_entity.h"
#include "foundation/tasks/coroutine_manager.h"
#include "foundation/util/tools.h"

namespace game {

REGISTER_ASSET(BuffInfo_SendBuff);

namespace {

constexpr float kTextSpacing = 0.5f;  ///< Seconds between the names of the buffs that one blow sets off.

}  // namespace

void BuffInfo_SendBuff::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("BuffName", BuffName);
    fields("sendP", sendP);
    fields("sendConditionDamageType", sendConditionDamageType);
    fields("sendConditionDamageFromType", sendConditionDamageFromType);
    fields("IsFlowOnActive", IsFlowOnActive);
}

void BuffInfo_SendBuff::OnSendDamageAfter(BuffHandle&, Ref<BaseEntity> self, Ref<BaseEntity> receiver,
                                          DamageSendInfo& info, DamageReceiveInfo&, int interval) {
    if (!Admits(sendConditionDamageFromType, info.fromType) || !Admits(sendConditionDamageType, info.type)) return;
    // The HasBuff call below relies on this check for a buff component.
    if (!receiver->buffAble || !Tools::RandomBool(sendP)) return;

    info.AddWithBuff(BuffName);
    if (!IsFlowOnActive || receiver->buffAble->HasBuff(BuffName)) return;
    // Intervals 0, 1 and 2 wait 0, 0.5 and 1 second, so the texts come one after another. The
    // shared pointer keeps this buff alive through the wait.
    CoroutineManager::WaitForSeconds(static_cast<float>(interval) * kTextSpacing,
                                     Action<>(self, [buff = SharedFrom(this), self] { buff->FlowActivation(self); }));
}

}  // namespace game
