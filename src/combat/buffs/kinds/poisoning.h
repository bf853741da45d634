#pragma once

#include "combat/attributes/calculate_tools.h"
#include "combat/buffs/buff_info.h"

namespace game {

/// Deals true damage on behalf of its sender at intervals, and shows `EffectInfos[0]` meanwhile. It waits out a pause.
class BuffInfo_Poisoning : public BuffInfo {
public:
    /// Stops the ticks and the effect.
    static void RemoteUpdateSpace(BuffHandle& handle);

    void Describe(Fields& fields) override;
    bool IsNeedSave() const override { return false; }
    void OnAdd(Ref<BaseEntity> self, BuffHandle& handle) override;
    void OnRemove(Ref<BaseEntity>, BuffHandle& handle) override { RemoteUpdateSpace(handle); }

    float space = 0;  ///< Seconds between two ticks.
    float damage = 0;
    Calculation calculation = Calculation::AddPercentage;  ///< How `damage` applies to the sender's attack.

private:
    class TempData;

    void Tick(Ref<BaseEntity> self, BuffHandle& handle) const;
};

}  // namespace game
