/*
 * Strikes names from the list of buffs that an incoming hit carries when the named buff belongs to
 * a listed category, and leaves the hit's damage as it is.
 */
#include "combat/buffs/kinds/immunity.h"

#include "combat/buffs/buff_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"

namespace game {

REGISTER_ASSET(BuffInfo_InvalidationBuffType);
REGISTER_ASSET(BuffInfo_InvalidationBuff);

void BuffInfo_InvalidationBuffType::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("buffTypes", buffTypes);
}

void BuffInfo_InvalidationBuffType::OnReceiveDamage(BuffHandle&, Ref<BaseEntity>, Ref<BaseEntity> self,
                                                    DamageReceiveInfo& info) {
    // A name that finds no buff stays in the list. Each name struck shows its own text, so two
    // blocked buffs give two.
    std::erase_if(info.withBuffNames, [&](const std::string& name) {
        const Shared<BuffInfo> buff = BuffManager::FindBuffInfo(name);
        if (!buff || !Contains(buffTypes, buff->BuffType())) return false;
        FlowText(self, Localised(text::kImmune));
        return true;
    });
}

void BuffInfo_InvalidationBuff::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("buffTypes", buffTypes);
}

}  // namespace game
