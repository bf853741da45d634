/*
 * Damages a carrier at intervals in the name of whoever gave the buff. Adding it starts an effect
 * and registers a clock built from the interval and the duration, which drives Tick and, at its
 * end, Cure. A tick that finds an enemy carrier dead or the sender gone cures early. Curing stops
 * the clock and the effect first, then asks the handle to remove itself.
 */
#include "combat/buffs/kinds/poisoning.h"

#include "actors/enemies/base_boss_entity.h"
#include "combat/damage/damage_manager.h"
#include "combat/effects/effect_manager.h"
#include "combat/skills/skill_update.h"
#include "foundation/update/update_action.h"
#include "foundation/update/update_manager.h"

namespace game {

REGISTER_ASSET(BuffInfo_Poisoning);

namespace {

constexpr float kNeutralModelScale = 300;  ///< On an enemy whose model has this scale the effect keeps its own.

class PoisonClock : public UpdateSpaceTimeAction {
public:
    using UpdateSpaceTimeAction::UpdateSpaceTimeAction;

    // A skipped update advances neither the interval nor the duration, so a pause uses up no
    // poison.
    void IUpdate() override {
        if (!IsLevelPaused()) UpdateSpaceTimeAction::IUpdate();
    }
};

void FitToModel(const Shared<FXHandle>& effect, Ref<BaseBossEntity> enemy) {
    if (!effect || !enemy || !enemy->model) return;
    // Waits until the effect's object exists, as the scaling needs it. A model scale of 600 gives
    // a factor of 2: an effect at 1 grows to 2, and ScaleAdd takes the difference, 1.
    effect->onCreateComplete([effect, factor = enemy->model->LocalScale() / kNeutralModelScale] {
        const Vec3 before = effect->fxObject->LocalScale();
        effect->fxObject->SetLocalScale(before * factor);
        effect->setting.ScaleAdd += before * factor - before;
    });
}

void Cure(BuffHandle& handle) {
    BuffInfo_Poisoning::RemoteUpdateSpace(handle);
    handle.RemoveLate();
}

}  // namespace

class BuffInfo_Poisoning::TempData : public BuffTempData {
public:
    Shared<PoisonClock> clock;
    Shared<FXHandle> effect;
};

void BuffInfo_Poisoning::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("space", space);
    fields("damage", damage);
    fields("calculation", calculation);
}

void BuffInfo_Poisoning::OnAdd(Ref<BaseEntity> self, BuffHandle& handle) {
    const Ref<BaseEntity> sender = handle.withInfo.Sender;
    // Leaves before any temp data is made; without a sender there is no attack to reckon the
    // damage from.
    if (!sender) return handle.RemoveLate();

    const auto data = handle.GetOrCreateTempData<TempData>();
    // The list must not be empty, since there is no check for an effect before this lookup.
    data->effect = EffectManager::PlayEffect(EffectInfos.at(0), self->Object(), sender->Object());
    FitToModel(data->effect, self.As<BaseBossEntity>());

    const Ref<BuffHandle> carried = &handle;
    data->clock =
        MakeShared<PoisonClock>(space, Duration, Action<>(carried, [this, self, carried] { Tick(self, *carried); }),
                                Action<>(carried, [carried] { Cure(*carried); }));
    UpdateManager::RegistLogic(data->clock);
}

void BuffInfo_Poisoning::Tick(Ref<BaseEntity> self, BuffHandle& handle) const {
    if (const auto enemy = self.As<BaseBossEntity>(); enemy && enemy->m_isDeath) {
        Cure(handle);
        return Log::Error("[BuffInfo_Poisoning] error to remove poisoning buff");
    }
    const Ref<BaseEntity> sender = handle.withInfo.Sender;
    if (!sender) return Cure(handle);

    // Reckoned anew at each tick, so a change in the sender's attack shows in the next one.
    DamageSendInfo blow{.damage = CalculateTools::Calculate(sender->baseInfo->Atk(), calculation, damage, 1),
                        .type = DamageType::Buff,
                        .fromType = DamageFromType::Buff,
                        .ignoreHemophagia = true};
    blow.SetTrueDamage(true);
    DamageManager::TransmitDamage(sender, self, std::move(blow));
}

void BuffInfo_Poisoning::RemoteUpdateSpace(BuffHandle& handle) {
    const auto data = handle.tempData.As<TempData>();
    if (!data) return;
    // Detached first, so a second call finds nothing and returns. The local reference keeps the
    // data alive for the steps below.
    handle.tempData = nullptr;
    EndEffect(data->effect);
    data->clock->Set(0, 0, nullptr);  // It may still tick once.
    UpdateManager::UnRegistLogic(data->clock);
}

}  // namespace game
