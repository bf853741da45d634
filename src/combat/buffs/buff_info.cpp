/*
 * Loads the settings that all kinds of buff share and gives the kinds their defaults and helpers.
 * A kind that is to be stacked or refreshed has to override the matching hook, as the defaults
 * throw. The effect helpers work on a slot that the caller keeps: one fills it while it is empty,
 * the other empties it.
 */
#include "combat/buffs/buff_info.h"

#include "combat/buffs/buff_manager.h"
#include "combat/effects/effect_manager.h"
#include "combat/entity/base_entity.h"
#include "foundation/localisation/language_manager.h"
#include "screens/battle/floating_text/flow_info_manager.h"

namespace game {

void BuffInfo::Describe(Fields& fields) {
    fields("displayName", displayName);
    fields("displayInfo", displayInfo);
    fields("Duration", Duration);
    fields("PriorityLevel", PriorityLevel);
    fields("Quality", Quality);
    fields("TypeName", TypeName);
    fields("IconName", IconName);
    fields("MaxRepeatCount", MaxRepeatCount);
    fields("CanDataRefresh", CanDataRefresh);
    fields("isPlayDefaultAddEffect", isPlayDefaultAddEffect);
    fields("displayToPlayer", displayToPlayer);
    fields("OnAddEffect", OnAddEffect);
    fields("OnRemoveEffect", OnRemoveEffect);
    fields("EffectInfos", EffectInfos);
    fields("BuffType", buffType);
}

void BuffInfo::OnRepeatAdd(Ref<BaseEntity>, BuffHandle&) {
    throw Error("stacking is not implemented for buff " + AssetName());
}

void BuffInfo::OnDataRefresh(Ref<BaseEntity>, BuffHandle&) {
    throw Error("refreshing is not implemented for buff " + AssetName());
}

std::string BuffInfo::GetDisplayInfo(Shared<BuffHandle>, const Args&) const { return Localised(displayInfo); }

std::string BuffInfo::GradedName() const {
    return Format(Localised(displayName), BuffManager::BuffGetNameGrade(Quality));
}

void BuffInfo::FlowText(Ref<BaseEntity> entity, const std::string& text) {
    FlowInfoManager::Instance().Flow(entity, text, AttackInfoType::BuffActive);
}

void BuffInfo::EndEffect(Shared<FXHandle>& effect) {
    // The slot is emptied before `Complete` runs, so code that this sets off finds no effect there
    // to end again.
    const Shared<FXHandle> ending = std::exchange(effect, nullptr);
    if (ending && !ending->isComplete) ending->Complete();
}

void BuffInfo::KeepEffectOn(Ref<BaseEntity> entity, Shared<FXHandle>& effect) const {
    // An empty slot needs at least one entry in `EffectInfos`, or `at` throws.
    if (!effect) effect = EffectManager::PlayEffect(EffectInfos.at(0), entity->Object());
}

bool BuffInfo::HasEffect(int index) const {
    return index >= 0 && index < Count(EffectInfos) && !EffectInfos.at(index).Name.empty();
}

void BuffInfo_OnDamageReceive::Evade(DamageReceiveInfo& info) {
    // A hit of 30 ends with damage 0 and `missDef` 30. One already at 0 is skipped, so a second
    // evasion does not overwrite that 30.
    if (info.damage > 0) info.missDef = std::exchange(info.damage, 0);
}

}  // namespace game
