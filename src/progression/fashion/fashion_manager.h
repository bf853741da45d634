#pragma once

#include <array>
#include <map>
#include <optional>

#include "foundation/singletons/base_singlton.h"
#include "foundation/types/equip_to_player_info.h"
#include "progression/fashion/fashion_config.h"

namespace game {

/// The player's wardrobe, as it is saved.
class FashionSaveData {
public:
    static constexpr int kSlots = 4;

    void Describe(Fields& fields);

    std::array<int, kSlots> wears{};  ///< By `FashionType`; 0 for nothing.
    std::vector<int> owners;
    std::vector<int> redPoints;  ///< Owned, but not looked at yet.
    bool isShowFashion = true;
    std::int64_t StartTime = 0;  ///< Of the discount.
    bool isBuyOFFFashionStart = false;
    bool isBuyOFFFashionEnd = false;

    /// For a slot that was changed without saving: what is stored in its place. It lives here to outlast scene loads.
    std::array<std::optional<int>, kSlots> wornBeforeTrial;
};

/// The fashion skins that are owned and worn, and the discount on their packs. Every scene load makes it anew, on the
/// same record.
class FashionManager : public BaseSinglton<FashionManager> {
public:
    static constexpr const char* SaveKey = "Fashion";
    static constexpr int kDiscountSeconds = 12 * 60 * 60;

    using EMFashion = game::EMFashion;
    using Configs = std::vector<Shared<FashionConfig>>;

    void Init() override;

    /// A missing row is logged, and gives nothing.
    Shared<FashionConfig> GetConfig(int id) const;
    /// The worn one, then the owned, then the rest. Wearing and unlocking sort it again. Throws if there are none.
    const Configs& GetFashionConfigs(FashionType type) const;
    /// The slot of a weapon family's skins. Throws for any other subclass.
    static FashionType GetWeaponToFashionType(const std::string& subclassType);

    // Owning

    bool IsHasFashion(int id) const { return Contains(m_saveData->owners, id); }
    void UnlockFasion(int id);
    /// The bonuses of all that are owned, whether worn or not.
    const EquipLines& GetWearingFashionEquipData();
    static std::string GetRedPointPath(const Shared<FashionConfig>& config);
    void SetRedpointId(const Shared<FashionConfig>& config, bool active);

    // Wearing. A change without `bSave` is a trial, which never reaches the device.

    int GetWearingFashionID(FashionType typd) const { return m_saveData->wears.at(static_cast<int>(typd)); }
    Shared<FashionConfig> GetWearingFashionConfig(FashionType typd) const;
    std::string GetWearingFashionModelName(FashionType type) const;
    /// Worn, and shown.
    bool IsWearing(FashionType type) const { return IsShowFashion() && GetWearingFashionID(type) != 0; }
    /// How the hero holds that weapon in the skin that it wears.
    WeaponType GetWraringWeaponType(EquipToPlayerInfo toPlayerInfo) const;

    void WearFasion(Shared<FashionConfig> config, bool bSave) { SetFasion(config->type, config->Id, bSave); }
    void OffFasion(FashionType type, bool bSave) { SetFasion(type, 0, bSave); }
    void SetFasion(FashionType type, int id, bool bSave);

    bool IsShowFashion() const { return m_saveData->isShowFashion; }
    void SetIsShowFashion(bool value);

    // The discount, which starts once for each player

    bool GetBuyOFFFashionStart() const { return m_saveData->isBuyOFFFashionStart; }
    bool GetIsBuyOFFFashionEnd() const { return m_saveData->isBuyOFFFashionEnd; }
    void SetBuyOFFFashionStart();
    void SetBuyOFFFashionEnd();
    const std::string& FashionOFF_CountDown() const { return m_FashionOFF_CountDown; }

    /// Stores the record, and writes it to the device.
    void SaveSaveData();

private:
    void Update() override;
    void LoadRecord();
    void DropUnknownFashions();
    void Sort(FashionType type);
    void SumBonuses();
    void RelightRedPoints() const;

    std::map<FashionType, Configs> m_configDic;
    EquipLines m_dataList;
    Shared<FashionSaveData> m_saveData;
    bool m_dataListUpdateFlag = false;  ///< `m_dataList` is out of date.
    std::string m_FashionOFF_CountDown;
    float _time = 0.9f;  ///< Towards the countdown's next second.
};

}  // namespace game
