#pragma once

#include "equipment/manager/role_data.h"
#include "equipment/model/equip_content.h"
#include "equipment/model/equip_content_save.h"
#include "foundation/singletons/base_singlton.h"

namespace game {

class FashionConfig;

/// Owns the player's equipment and its configuration, sums the hero's attribute lines and keeps the combat power and
/// the equipment's red dots current. It needs the saved record and the start-up tables.
class EquipManager : public BaseSinglton<EquipManager> {
public:
    static constexpr const char* EQUIP_KEY = "EQUIP_KEY";

    /// Loads everything, and gives a new player the starter gun.
    void Init() override;

    /// 0 until the totals have been computed.
    float AllPower() const { return allPower; }
    /// Broadcasts `UserPowerChange`, and shows a rise.
    void SetAllPower(float value);
    /// Sums equipment, fashions, the realm and the talents anew.
    void UseAllInfoUpdate();
    /// A copy of that sum.
    EquipLines GetUseAllInfo();

    /// The bag's group of that kind, made if it is missing.
    Shared<EquipTypeInfo> GetEquipTypeInfo(AllEquipType allEquipType);
    void SetEquipTypeInfo(AllEquipType allEquipType);
    /// Stores `num` copies in the bag.
    void AddEquip(Shared<EquipInfos> infos, int num = 1);
    void DelEquip(Shared<EquipInfos> equipInfos, bool isAll);
    /// Writes the whole saved record to the device.
    void SetEquipSave();
    /// Runs `changes` and makes one write of all the saves that they ask for.
    void SaveOnceAfter(const std::function<void()>& changes);

    /// A jewel's row. Logs and gives nothing for an unknown index.
    Shared<EquipTxt> GetConfigByIndex(const std::string& i) const;
    /// The jewel in a socket, or nothing.
    Shared<EquipUseInfo> GetSlotIncludeEquip(AllEquipType equipType, AllEquipType includeWhere, int slot) const;

    RoleData roleData;
    Shared<EquipContentSave> contentSave;
    EquipLines useAllInfo;
    Shared<EquipContent> equipContent;
    /// Called with an item or jewel that was put on, announced or taken out of its socket.
    Event<Shared<EquipInfos>> changeEquip;
    float allPower = 0;

private:
    void OnConfigLoaded();
    void SetUpNewPlayer();
    Shared<EquipTypeInfo> AddKind(AllEquipType allEquipType);

    void OnMoney(std::int64_t money, bool grew);
    void OnLevel(int level);
    void OnGems(int gems, bool grew);
    void OnEnterMain();
    void OnGetEquip(Shared<BaseSubclassType> group, Shared<EquipInfos> item);
    void OnUnlock(std::string key);
    void OnFashionUnlocked(Shared<FashionConfig> fashion);
    void OnChangeEquip(Shared<EquipInfos> item);

    // Red dots (equip_red_dots.cpp)

    /// Re-evaluates the dots with these path patterns. Without `isAdd`, level and star dots only go off.
    static void Redpoint(bool isAdd, const std::vector<std::string>& path);
    static void RefreshLevelDots(bool isAdd = true);
    static void RefreshStarDots(bool isAdd = true);
    static void RefreshJewelDots();
    static void RefreshAllDots();

    bool gatheringSaves = false;
    bool saveWanted = false;
};

}  // namespace game
