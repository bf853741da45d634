/*
 * Implements two shields that take damage out of the receive record: one spends a pool of points,
 * the other a number of blocks. What a carrier has left is kept in the TempData of its handle,
 * which OnAdd fills, OnReceiveDamage spends and GetRunningInfo prints. When nothing is left, the
 * shield asks its handle for removal.
 */
#include "combat/buffs/kinds/shield.h"

#include "combat/effects/effect_controllers.h"
#include "combat/effects/fx_handle.h"
#include "combat/entity/base_entity.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "foundation/tasks/coroutine_manager.h"
#include "level/loading/level_manager.h"
#include "screens/battle/bars/figure_info_item.h"

namespace game {

REGISTER_ASSET(BuffInfo_Shield);
REGISTER_ASSET(BuffInfo_ShieldTimes);

namespace {

// Each term is rounded by itself, and a factor of zero or less adds nothing: 0.1 of 1234 health
// gives 123.
float PoolTerm(float factor, float amount) { return factor > 0 ? static_cast<float>(RoundToInt(factor * amount)) : 0; }

}  // namespace

void BuffInfo_Shield::TempData::Describe(Fields& fields) {
    fields("maxHp", maxHp);
    fields("currentHp", currentHp);
}

// Reads the data without creating it, so a handle that has none gives 0. The clamp matters because
// the hit that breaks the shield leaves currentHp below zero.
float BuffInfo_Shield::FractionLeft(const BuffHandle& handle) {
    const auto data = handle.GetTempData<TempData>();
    return data && data->maxHp > 0 ? Clamp(data->currentHp / data->maxHp, 0, 1) : 0;
}

void BuffInfo_Shield::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("hieldHp", hieldHp);
    fields("chapterK", chapterK);
    fields("levelK", levelK);
    fields("hpP", hpP);
}

// With a base of 50, chapterK 10, levelK 2 and hpP 0.1, a carrier with 500 health in chapter 3,
// level 4 gets 50 + 30 + 8 + 50 = 138.
float BuffInfo_Shield::GetHieldHp(Ref<BaseEntity> entity) const {
    const LevelManager& levels = LevelManager::Instance();
    return hieldHp + PoolTerm(chapterK, static_cast<float>(levels.chapter)) +
           PoolTerm(levelK, static_cast<float>(levels.level)) + PoolTerm(hpP, entity->baseInfo->MaxHp());
}

void BuffInfo_Shield::OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) {
    const auto data = handle.GetOrCreateTempData<TempData>();
    // A restored shield may come before the buffs that gave its carrier the health for it.
    data->maxHp = std::max(data->maxHp, GetHieldHp(entity));
    // A new shield starts at zero and is filled here, while a remainder that was restored stays as
    // it is.
    if (data->currentHp == 0) data->currentHp = data->maxHp;
    if (const Ref<FigureInfoItem> bar = entity->figureInfo) {
        bar->ShowAndHide(true);
        bar->UptateShield(1);
    }
}

void BuffInfo_Shield::OnRemove(Ref<BaseEntity> entity, BuffHandle&) {
    if (entity->figureInfo) entity->figureInfo->ShowAndHide(false);
}

void BuffInfo_Shield::OnReceiveDamage(BuffHandle& handle, Ref<BaseEntity>, Ref<BaseEntity> self,
                                      DamageReceiveInfo& info) {
    const auto data = handle.GetOrCreateTempData<TempData>();
    // A hit that exactly matches the pool leaves 0 and does not remove the shield. The next hit
    // then ends here, goes through in full and removes it.
    if (data->currentHp <= 0) return handle.RemoveLate();

    // A pool of 30 against a hit of 50 gives -20: 20 goes through and 30 is reported as absorbed.
    // Against a hit of 10, no damage goes through, 10 is reported and 20 stays in the pool.
    const float left = data->currentHp - info.damage;
    if (left < 0) {
        info.damage = -left;
        info.hieldDef = data->currentHp;
        handle.RemoveLate();
    } else {
        info.hieldDef = std::exchange(info.damage, 0);
        if (self->figureInfo) self->figureInfo->UptateShield(left / data->maxHp);
    }
    // After a break this stores a negative value, so further hits that arrive before the removal
    // takes effect stop at the check at the top.
    data->currentHp = left;
}

std::string BuffInfo_Shield::GetRunningInfo(BuffHandle& handle) const {
    const auto data = handle.GetOrCreateTempData<TempData>();
    return Format("{0}/{1}", data->currentHp, data->maxHp);
}

void BuffInfo_ShieldTimes::TempData::ShowOn(const Shared<FXHandle>& effect) {
    if (!effect || effect->isComplete) return;
    // The effect's object may not exist yet, so its controller is fetched on creation. The
    // callback reads the count at that moment, which includes blocks spent in the meantime.
    effect->onCreateComplete({this, [this, effect = Ref(effect.Get())] {
                                  ctrl = effect->fxObject->GetComponent<EffectGoAciveCountController>();
                                  if (ctrl) ctrl->SetActiveCount(count);
                              }});
    // Back in the pool, the pieces may become another carrier's.
    effect->setting.OnRelease += {this, [this] { ctrl = nullptr; }};
}

void BuffInfo_ShieldTimes::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("hieldCount", hieldCount);
}

void BuffInfo_ShieldTimes::OnAdd(Ref<BaseEntity>, BuffHandle& handle) {
    const auto data = handle.GetOrCreateTempData<TempData>();
    // Zero means a new shield; a restored count above zero is kept.
    if (data->count == 0) data->count = hieldCount;
    // The carrier plays the add effect only after this step.
    CoroutineManager::WaitForFixedUpdate([data = Ref(data.Get()), carried = Ref(&handle)] {
        // The buff may be gone by the time the wait ends, so both references are tested again.
        if (data && carried) data->ShowOn(carried->onAddFxHanlde);
    });
}

void BuffInfo_ShieldTimes::OnRemove(Ref<BaseEntity>, BuffHandle& handle) {
    if (const auto data = handle.GetTempData<TempData>()) data->ctrl = nullptr;
}

void BuffInfo_ShieldTimes::OnReceiveDamage(BuffHandle& handle, Ref<BaseEntity>, Ref<BaseEntity> self,
                                           DamageReceiveInfo& info) {
    // Either mark is enough: damage from buffs passes unchanged and costs no block.
    if (info.fromType == DamageFromType::Buff || info.type == DamageType::Buff) return;
    const auto data = handle.GetOrCreateTempData<TempData>();
    // Each blocked hit costs one block whatever its size. The hit that takes the last block is
    // still stopped whole, and the shield is removed in the same call.
    if (data->count > 0) {
        info.hieldDef = std::exchange(info.damage, 0);
        info.ignoreFlowDamageInfo = true;
        --data->count;
        if (data->ctrl) data->ctrl->SetActiveCount(data->count);
        FlowText(self, Localised(text::kBlocked));
    }
    if (data->count <= 0) handle.RemoveLate();
}

std::string BuffInfo_ShieldTimes::GetRunningInfo(BuffHandle& handle) const {
    return Format("{0}/{1}", handle.GetOrCreateTempData<TempData>()->count, hieldCount);
}

}  // namespace game
