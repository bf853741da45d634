#pragma once

#include <optional>

#include "equipment/model/equip_data_item.h"

namespace game {

/// The names of the subclasses, which are also the keys of their tables.
namespace subclass {
inline constexpr const char* kGun = "Gun";
inline constexpr const char* kLightning = "Lightning";
inline constexpr const char* kBoomerang = "Boomerang";
inline constexpr const char* kJewel = "Jewel";
}  // namespace subclass

/// One item or jewel. Its `id` and `subclassType` together identify it.
class EquipInfos {
public:
    /// For reading a saved one.
    EquipInfos() = default;
    /// A new item at level 1. It copies the reroll lines `items`, or draws its own if there are none.
    /// A jewel takes its quality and tier from the row with the index `k`. Throws if the item has no row.
    EquipInfos(std::string subclassType, AllEquipType equipType, int quality, int jurisdiction,
               const EquipLines& items = {}, const std::string& k = {});

    void Describe(Fields& fields);

    bool IsJewel() const { return equipType == AllEquipType::Jewel; }
    /// Whether this jewel can be inlaid into that kind of item.
    bool Fits(AllEquipType host);
    /// Fills in the jewel row with the index `k`; without one, the row for this tier and quality.
    void Set105Value(std::string k);
    /// Takes over the same line objects.
    void SetRecoin(const EquipLines& equipDatas) { recoinDataItem = equipDatas; }

    // Empty for equipment. A jewel that was saved before these existed fills them in when one is first read.

    /// The numbers of the kinds that it fits, like "1*4".
    std::string strSwear() { return Refilled()._strSwear; }
    /// Without ".png".
    std::string strUIIconPath() { return Refilled()._strUIIconPath.value_or(""); }
    std::string strConfigIndex() { return Refilled()._strConfigIndex; }
    /// What three of these combine into; empty at the end of a chain.
    std::string strNextConfigIndex() { return Refilled()._strNextConfigIndex; }
    std::string strModelName() { return Refilled()._strModelName; }
    void SetStrSwear(std::string value) { _strSwear = std::move(value); }
    void SetStrUIIconPath(std::string value) { _strUIIconPath = std::move(value); }
    void SetStrConfigIndex(std::string value) { _strConfigIndex = std::move(value); }
    void SetStrNextConfigIndex(std::string value) { _strNextConfigIndex = std::move(value); }
    void SetStrModelName(std::string value) { _strModelName = std::move(value); }

    /// A text that may be absent from a saved record, and is then written as "".
    struct OptionalText : std::optional<std::string> {
        using optional::operator=;
        static OptionalText FromJson(const Json& json);
        Json ToJson() const { return value_or(""); }
    };

    std::string name;  ///< A text key.
    int id = 0;        ///< 0 until a group stores it.
    std::string subclassType;
    AllEquipType equipType = {};
    bool isUse = false;
    int level = 0;      ///< The slot's, while it is worn.
    int starLevel = 0;  ///< Likewise.
    int quality = 0;
    int jurisdiction = 0;  ///< The tier.
    int quantity = 0;
    EquipLines recoinDataItem;
    float powerValue = 0;
    std::string _strSwear;
    OptionalText _strUIIconPath;
    std::string _strConfigIndex;
    std::string _strNextConfigIndex;
    std::string _strModelName;
    float fBaoJi = 0;    ///< Critical odds.
    float fXiXue = 0;    ///< Life steal.
    float fDuoShan = 0;  ///< Evasion.

private:
    const EquipInfos& Refilled();
};

/// A worn slot, or a filled jewel socket. Level and star belong to the slot and stay when its item is swapped.
class EquipUseInfo {
public:
    /// The `id` of every slot and socket that the game makes.
    static constexpr int kSlotId = 1;

    void Describe(Fields& fields);

    bool IsSocket() const { return allEquipType == AllEquipType::Jewel; }

    // The setters also write to the worn item.
    int level() const { return _level; }
    void SetLevel(int value) { equipInfos->level = _level = value; }
    int Star() const { return star; }
    void SetStar(int value) { equipInfos->starLevel = star = value; }

    AllEquipType allEquipType = {};
    int id = kSlotId;
    Shared<EquipInfos> equipInfos;
    int _level = 1;
    int star = 0;
    int iSlot = 0;                            ///< A socket's index.
    AllEquipType equipTypeIncludeWhere = {};  ///< The kind of a socket's host.
};

using EquipList = std::vector<Shared<EquipInfos>>;
using WornList = std::vector<Shared<EquipUseInfo>>;

}  // namespace game
