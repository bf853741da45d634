/*
 * Turns incoming hits into evaded ones, in two ways. The simple kinds filter a hit by source and
 * type and then roll once for it, the angled one after raising the chance for some directions. The
 * windowed kind keeps state in the handle: a won roll opens a timed window, and until it closes
 * the admitted hits are evaded whatever their own roll gives.
 */
#include "combat/buffs/kinds/miss.h"

#include "combat/effects/effect_manager.h"
#include "combat/entity/base_entity.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/tools.h"

namespace game {

REGISTER_ASSET(BuffInfo_SimpleMiss);
REGISTER_ASSET(BuffInfo_MissForwordAngle);
REGISTER_ASSET(BuffInfo_Miss);

void BuffInfo_SimpleMiss::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("p", p);
    fields("fromType", fromType);
    fields("damageType", damageType);
}

void BuffInfo_SimpleMiss::OnReceiveDamage(BuffHandle&, Ref<BaseEntity>, Ref<BaseEntity>, DamageReceiveInfo& info) {
    if (CheckMiss(info, p)) MissDamage(info, p);
}

bool BuffInfo_SimpleMiss::CheckMiss(const DamageReceiveInfo& info, float) const {
    return Admits(fromType, info.fromType) && Admits(damageType, info.type);
}

void BuffInfo_SimpleMiss::MissDamage(DamageReceiveInfo& info, float chance) {
    if (!Tools::RandomBool(chance)) return;
    Evade(info);
    if (!HasEffect(0)) return;
    // A hit may have no dealer, and the effect is then played without one.
    const Ref<SceneObject> dealer = info.fromEntity ? info.fromEntity->Object() : nullptr;
    EffectManager::PlayEffect(EffectInfos.at(0), info.selfEntity->Object(), dealer);
}

void BuffInfo_MissForwordAngle::Describe(Fields& fields) {
    BuffInfo_SimpleMiss::Describe(fields);
    fields("angleRange", angleRange);
    fields("anglePAdd", anglePAdd);
}

void BuffInfo_MissForwordAngle::OnReceiveDamage(BuffHandle&, Ref<BaseEntity> sender, Ref<BaseEntity> self,
                                                DamageReceiveInfo& info) {
    if (!CheckMiss(info, p)) return;
    float chance = p;
    // The recorded hit position goes before the sender's own; with neither, the base chance
    // stands.
    if (info.hitFromPosition || sender) {
        const Vec3 origin = info.hitFromPosition ? *info.hitFromPosition : sender->Object()->Position();
        const float angle = Angle(self->Object()->Forward(), origin - self->Object()->Position());
        Log::Info(ToText(angle));
        // With p 0.2, anglePAdd 0.3 and a range of 0 to 60, a hit from 45 degrees has a chance of
        // 0.5.
        if (angleRange.x <= angle && angle <= angleRange.y) chance += anglePAdd;
    }
    MissDamage(info, chance);
}

void BuffInfo_Miss::TempData::Close() {
    active = false;
    EndEffect(fxHandle);
    MyTimeManager::RemoveTimer(std::exchange(timer, nullptr));
}

void BuffInfo_Miss::Describe(Fields& fields) {
    BuffInfo::Describe(fields);
    fields("activeP", activeP);
    fields("activeC", activeC);
    fields("fromType", fromType);
    fields("missP", missP);
}

void BuffInfo_Miss::OnAdd(Ref<BaseEntity> entity, BuffHandle& handle) {
    // A certain chance opens the window right away, without waiting for a hit.
    if (activeP == 1) Open(entity, *handle.GetOrCreateTempData<TempData>());
}

void BuffInfo_Miss::OnRemove(Ref<BaseEntity>, BuffHandle& handle) {
    if (const auto data = handle.GetTempData<TempData>()) EndEffect(data->fxHandle);
}

void BuffInfo_Miss::OnReceiveDamage(BuffHandle& handle, Ref<BaseEntity>, Ref<BaseEntity> self,
                                    DamageReceiveInfo& info) {
    if (!Admits(fromType, info.fromType)) return;
    const auto data = handle.GetOrCreateTempData<TempData>();
    // Rolls before the test below, so the hit that opens the window is evaded too.
    if (Tools::RandomBool(activeP)) Open(self, *data);
    if (data->active) Evade(info);
}

void BuffInfo_Miss::Open(Ref<BaseEntity> entity, TempData& data) const {
    data.active = true;
    if (HasEffect(0)) KeepEffectOn(entity, data.fxHandle);
    // Without this the old timer would close a renewed window early. With activeC 3, a second win
    // after 2 seconds moves the end from second 3 to second 5.
    MyTimeManager::RemoveTimer(data.timer);
    data.timer = MyTimeManager::AddTimeTask(static_cast<float>(activeC), {&data, &TempData::Close}, true);
    FlowActivation(entity);
}

std::string BuffInfo_Miss::GetRunningInfo(BuffHandle& handle) const {
    const auto data = handle.GetTempData<TempData>();
    // Open sets the timer along with the flag and Close clears both, so an active window has a
    // timer to ask.
    return data && data->active ? Format("Active Count:{0}s", data->timer->Remaining()) : "UnActive";
}

}  // namespace game
