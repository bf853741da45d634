#pragma once

#include "equipment/model/equip_data_item.h"
#include "foundation/singletons/base_singlton.h"
#include "progression/abilities/bizarrerie_ability_config.h"
#include "progression/abilities/bizarrerie_data.h"

namespace game {

/// The rules of the ability realm: cultivation fills its steps, and each grade ends in an awakening.
class BizarrerieAbilityManager : public BaseSinglton<BizarrerieAbilityManager> {
public:
    using Row = Shared<BizarrerieAbilityConfig>;

    void Init() override;

    /// The current step.
    Row GetConfig() const;
    bool GetMayAwakening(const Row& config) const;
    bool GetIsMaxGrade() const { return GetConfig()->Id == GetMaxId(); }
    static int GetMaxId();
    /// The realm level that the player sees, from 1. The step is always the current one.
    int GetAwakenLevel(int LevelId) const;
    static int GetOdd(const Row& config) { return config->odd; }
    /// What the realm adds to the hero.
    EquipLines GetDataItemInfo() const;

    /// Adds one unit of experience if `general`, and else `num`; the caller has paid. It fills one step at most.
    void Upgrade(bool general, int num);
    /// Pays for `GetConsume` units and adds them. False if the cultivation is short.
    bool Upgrades(const Row& config);
    /// The units that the step still needs and the player can afford, from 1 to 10.
    int GetConsume() const;
    /// Moves on to the next step.
    void UpgradeAwakening();

    /// Sets the awakening's red dot by `num` stones, or else the upgrade's by `num` cultivation.
    void RedPoint(int num, bool isAwaken);
    /// Both, by the account's balances.
    void RefreshRedPoints();

    Shared<BizarrerieData> bizarrerieData;
    int haveXP = 0;  ///< As the screen last showed it.

private:
    void OnCultivation(int cultivation) { RedPoint(cultivation, false); }
    void OnAwakenStones(int stones) { RedPoint(stones, true); }
    void OnUnlock(std::string key);
};

}  // namespace game
