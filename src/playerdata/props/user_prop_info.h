#pragma once

#include <string>
#include <vector>

#include "playerdata/props/prop_info.h"

namespace game {

class SelectionEquipInfos;

/// The countable things in the player's bag. Every change is stored at once.
class UserPropInfo {
public:
    static constexpr const char* kSaveKey = "propInfos_Data";
    static constexpr int kNormalChestQuality = 4;
    static constexpr int kAdvancedChestQuality = 5;

    void Describe(Fields& fields);

    /// Adds a prop, or raises the account for a currency's code. For gold and diamonds `_enum` must name a member of
    /// `MoneyFrom` or `DiamondFrom`.
    void AddProp(const std::string& type, int num, const std::string& _enum);
    /// The grade follows from the type, whatever is passed.
    void SetPropInfo(const std::string& type, int num, int grade = 1);
    /// Adds the stack to the one of its type and grade, or else as a new entry.
    void SetInfo(const Shared<PropInfo>& propInfo);
    /// Stores the account's props.
    static void SetInfo();

    /// Nothing unless some are held.
    Shared<PropInfo> GetInfo(const std::string& dropType, int grade = 1) const;

    /// Takes `num` off the stack, which the caller has checked, and opens chests.
    void UseProp(Shared<PropInfo> info, int num);
    /// The same for grade 1; throws if none is held.
    void UseProp(const std::string& type, int num);
    /// Removes the whole stacks of the selected props.
    void RemoveProp(const std::vector<Shared<SelectionEquipInfos>>& equips);

    /// How much of the currency `str` one of the prop is worth. For any other prop: its grade, and no code.
    static int GetUse(const Shared<PropInfo>& info, std::string& str);
    /// Grants and shows the currency that `num` used props are worth, if any.
    static void GrantWorth(const Shared<PropInfo>& info, int num);
    /// The quality of the prop's frame.
    static int PropToGrade(const std::string& propType);

    /// Grants and shows random equipment of the quality `grade` and the tier `ju`.
    static void PropToEquip(int grade, int ju, int num);
    /// Grants and shows random jewels of the grade `jie`.
    static void PropToJewel(int jie, int num);

    /// In order of first arrival. A stack that is used up stays.
    std::vector<Shared<PropInfo>> propInfos;

private:
    Shared<PropInfo> FindEntry(const std::string& type, int grade) const;
};

}  // namespace game
