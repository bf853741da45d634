/*
 * Clamps and announces changes to health and stamina, and rolls critical hits, on top of the raw
 * attribute getters and setters.
 */
#include "combat/entity/base_info.h"

namespace game {

REGISTER_COMPONENT(BaseInfo);
REGISTER_COMPONENT(ObjectInfo);

void BaseInfo::Describe(Fields& fields) {
    fields("name", name);
    fields("isLockHp", isLockHp);
    fields("isLockMp", isLockMp);
    fields("fBaseAtk", fBaseAtk);
    fields("sightRange", sightRange);
    fields("Alertangle", Alertangle);
    fields("isCanRepel", isCanRepel);
    fields("level", level);
    fields("figureInfoYOffset", figureInfoYOffset);
}

void BaseInfo::SetHp(float value) {
    if (!std::isfinite(value) || (isLockHp && value <= hp())) return;
    SetRawHp(Clamp(value, 0, MaxHp()));
    HpAction();
}

void BaseInfo::SetMp(float value) {
    if (isLockMp) return;
    SetRawMp(Clamp(value, 0, MaxMp()));
    StaminaAction();
}

float BaseInfo::GetCriticalValue() {
    constexpr int kPercent = 100;
    const auto roll = static_cast<float>(Random::Range(1, kPercent + 1));
    // A chance of 0.25 gives 25, which wins against rolls up to 25. With Atk 10 and CriticalDouble
    // 2 the extra damage is 10 * 2 - 10 = 10.
    return CriticalChance() * kPercent >= roll ? Atk() * CriticalDouble() - Atk() : 0;
}

}  // namespace game
