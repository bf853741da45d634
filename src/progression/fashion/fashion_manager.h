#pragma once

#include "equipment/model/equip_data_item.h"
#include "foundation/events/event_center.h"
#include "foundation/singletons/base_singlton.h"
#include "foundation/tables/content_manager.h"
#include "foundation/types/equip_to_player_info.h"
#include "foundation/types/fashion_types.h"
#include "progression/fashion/fashion_config.h"

namespace game {

/// The fashion skins that are owned and worn.
class FashionManager : public BaseSinglton<FashionManager> {  // UNBUILT
public:
    bool GetBuyOFFFashionStart() const { return false; }
    bool GetIsBuyOFFFashionEnd() const { return true; }
    std::string m_FashionOFF_CountDown;

    using EMFashion = game::EMFashion;

    bool IsHasFashion(int /*id*/) const { return false; }
    Shared<FashionConfig> GetWearingFashionConfig(FashionType /*type*/) const { return nullptr; }
    void WearFasion(const Shared<FashionConfig>& /*config*/, bool /*bSave*/) {}
    void OffFasion(FashionType /*type*/, bool /*bSave*/) {}
    void SetBuyOFFFashionEnd() {}
    void UnlockFasion(int /*id*/) {}
    Shared<FashionConfig> GetConfig(int /*id*/) const { return nullptr; }
    EquipLines GetWearingFashionEquipData() { return {}; }
    WeaponType GetWraringWeaponType(EquipToPlayerInfo toPlayerInfo) const { return toPlayerInfo.weaponType; }

    bool IsShowFashion() const { return true; }
    int GetWearingFashionID(FashionType type) const { return wears.ValueOr(type); }
    bool IsWearing(FashionType type) const { return GetWearingFashionID(type) != 0; }
    std::string GetWearingFashionModelName(FashionType type) const {
        return ContentManager::Instance().DicFashionConfig.ValueOr(GetWearingFashionID(type))->modePath;
    }
    std::vector<Shared<FashionConfig>> GetFashionConfigs(FashionType type) const {
        std::vector<Shared<FashionConfig>> configs;
        for (const auto& [id, config] : ContentManager::Instance().DicFashionConfig) {
            if (config->type == type) configs.push_back(config);
        }
        return configs;
    }
    FashionType GetWeaponToFashionType(const std::string& /*subclassType*/) const { return FashionType::Gun; }
    void SetFasion(FashionType type, int id, bool /*bSave*/) {
        wears[type] = id;
        EventCenter::Broadcast(MyEventType::FashionWearChange);
    }

private:
    static inline OrderedMap<FashionType, int> wears;
};

}  // namespace game
