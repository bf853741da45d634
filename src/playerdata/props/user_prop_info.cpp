/*
 * Keeps the player's stacks of props and turns used ones into equipment, jewels or currency.
 * AddProp sends currency codes to the account and the rest to SetInfo, which merges the stack,
 * saves and broadcasts. UseProp lowers a stack, saves, and then opens chests, whose contents go
 * through AddAward to the award window. GrantWorth is a separate step that UseProp does not call,
 * so whoever uses up a convertible prop has to ask for its currency.
 */
#include "playerdata/props/user_prop_info.h"

#include <array>

#include "equipment/model/selection_equip_infos.h"
#include "foundation/events/event_center.h"
#include "foundation/tables/content_help.h"
#include "foundation/util/method_extend.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/props/prop_info_config.h"
#include "playerdata/rewards/item_manager.h"
#include "playerdata/rewards/item_tools.h"

namespace game {

namespace {

using namespace ItemTools;

/// What one of a prop turns into when it is used.
struct Conversion {
    std::string_view prop;
    std::string_view code;
    int amount;
};

// Amounts are for one prop, and GrantWorth multiplies them: three TianFuQiu2 give 3 * 1000 = 3000
// TianFu.
constexpr Conversion kConversions[] = {
    {TianFuQiu1, TianFu, 200}, {TianFuQiu2, TianFu, 1000}, {TianFuQiu3, TianFu, 5000}, {YaoJi1, YiNeng, 2000},
    {YaoJi2, YiNeng, 10000},   {YaoJi3, YiNeng, 50000},    {YaoJi4, "JiLv", 5},        {JueXingShiBao, JueXingShi, 300},
    {TangGuo, JinBi, 100},     {NanGua, JinBi, 100},       {YouLing, JinBi, 100},
};

constexpr std::array kChestSubclasses = {"Garment",   "Pants", "Shoe",    "Gun",
                                         "Lightning", "Ring",  "Watches", "Boomerang"};
constexpr int kJewelKinds = 6;
// Jewel indexes run in blocks of five, one block per kind. Grade 2 of the fourth block is 2 + 5 *
// 3 = 17, so "A17"; a grade outside 1 to 5 would land in another block.
constexpr int kJewelGradesPerKind = 5;
// AddAward reads the source only for props, so it has no effect on equipment and jewels.
constexpr const char* kChestSource = "UnKnow";

/// Returns whether the code is that of a currency.
bool AddCurrency(const std::string& code, int num, const std::string& source) {
    UserPersisten& account = Account();
    if (code == ZuanShi) {
        account.AddDiamond(num, ParseEnum<DiamondFrom>(source));
    } else if (code == JinBi) {
        account.AddMoney(num, ParseEnum<MoneyFrom>(source));
    } else if (code == BaoShi) {
        account.SetUserGem(account.UserGem() + num);
    } else if (code == JingYan) {
        account.SetUserXP(account.UserXP() + num);
    } else if (code == TiLi) {
        account.SetUserMp(account.UserMp() + num);
    } else if (code == YiNeng) {
        account.SetUserCultivation(account.UserCultivation() + num);
    } else if (code == TianFu) {
        account.SetUserTalentEnergy(account.UserTalentEnergy() + num);
    } else if (code == JueXingShi) {
        account.SetUserAwakenStone(account.UserAwakenStone() + num);
    } else {
        // Tells AddProp that the code belongs in the bag.
        return false;
    }
    return true;
}

void OpenIfChest(const PropInfo& prop, int num) {
    const std::string& type = prop.propType;
    // The chest's own grade becomes the tier of the equipment, while the quality is fixed by the
    // kind of chest.
    if (type == BaoXiang1) UserPropInfo::PropToEquip(UserPropInfo::kNormalChestQuality, prop.grade, num);
    if (type == BaoXiang2) UserPropInfo::PropToEquip(UserPropInfo::kAdvancedChestQuality, prop.grade, num);
    if (type == RongHeBaoXiang1) UserPropInfo::PropToJewel(1, num);
    if (type == RongHeBaoXiang2) UserPropInfo::PropToJewel(2, num);
    if (type == RongHeBaoXiang3) UserPropInfo::PropToJewel(3, num);
}

}  // namespace

void UserPropInfo::Describe(Fields& fields) { fields("propInfos", propInfos); }

void UserPropInfo::AddProp(const std::string& type, int num, const std::string& _enum) {
    if (AddCurrency(type, num, _enum)) return;
    SetPropInfo(type, num);
    // Sent after SetPropInfo, so listeners find the new count already stored.
    if (type == TangGuo || type == NanGua || type == YouLing) EventCenter::Broadcast(MyEventType::HallowmasCionsChange);
}

void UserPropInfo::SetPropInfo(const std::string& type, int num, int) {
    SetInfo(MakeShared<PropInfo>(type, num, GetPropGrade(type)));
}

void UserPropInfo::SetInfo(const Shared<PropInfo>& propInfo) {
    // FindEntry also finds a stack that is down to 0, so new props refill it instead of adding a
    // second entry; GetInfo would miss it.
    if (const Shared<PropInfo> entry = FindEntry(propInfo->propType, propInfo->grade)) {
        entry->Number += propInfo->Number;
    } else {
        // The caller's object itself becomes the bag's entry, so later changes to it change the
        // bag.
        propInfos.push_back(propInfo);
    }
    SetInfo();
    EventCenter::Broadcast(MyEventType::UserPropChange, propInfo->propType);
}

// Saves the object that UserDataManager holds, whichever instance made the call.
void UserPropInfo::SetInfo() { SaveDataManager::SetObject(kSaveKey, UserDataManager::Instance().userPropInfo); }

Shared<PropInfo> UserPropInfo::FindEntry(const std::string& type, int grade) const {
    return Find(propInfos, [&](const auto& entry) { return entry->propType == type && entry->grade == grade; });
}

Shared<PropInfo> UserPropInfo::GetInfo(const std::string& dropType, int grade) const {
    const Shared<PropInfo> entry = FindEntry(dropType, grade);
    return entry && entry->Number > 0 ? entry : nullptr;
}

void UserPropInfo::UseProp(Shared<PropInfo> info, int num) {
    // `info` has to be the bag's own entry, as GetInfo returns it; lowering a copy would leave the
    // saved count unchanged.
    info->Number -= num;
    // Granting equipment forces a save, which must not hold both the chests and their contents.
    SetInfo();
    OpenIfChest(*info, num);
    EventCenter::Broadcast(MyEventType::UserPropChange, info->propType);
}

void UserPropInfo::UseProp(const std::string& type, int num) { UseProp(GetInfo(type), num); }

void UserPropInfo::RemoveProp(const std::vector<Shared<SelectionEquipInfos>>& equips) {
    for (const Shared<SelectionEquipInfos>& selected : equips) {
        // Selections that hold no prop are skipped, and one save after the loop covers all the
        // removals.
        const Shared<PropInfo> prop = selected->propInfo;
        if (prop) RemoveFirst(propInfos, GetInfo(prop->propType, prop->grade));
    }
    SetInfo();
}

int UserPropInfo::GetUse(const Shared<PropInfo>& info, std::string& str) {
    for (const Conversion& conversion : kConversions) {
        if (conversion.prop != info->propType) continue;
        str = conversion.code;
        return conversion.amount;
    }
    // With no code, the number returned is a grade and not an amount, so callers must look at
    // `str` first.
    str.clear();
    return info->grade;
}

void UserPropInfo::GrantWorth(const Shared<PropInfo>& info, int num) {
    std::string code;
    const int amount = GetUse(info, code);
    // Stops props without a currency, whose amount is really a grade, and also the "JiLv" row of
    // the table.
    if (code != JinBi && code != YiNeng && code != TianFu && code != JueXingShi) return;
    // The prop's type serves as the source, so a prop that turns into JinBi must share its name
    // with a member of MoneyFrom.
    AddAward(ItemType::Prop, code, amount * num, info->propType, true);
    ShowPendingAwards();
}

int UserPropInfo::PropToGrade(const std::string& propType) {
    // The type must have a row in the prop table, because the result is used without a test.
    return ContentHelp::FindDicPropInfoConfig(propType)->level;
}

void UserPropInfo::PropToEquip(int grade, int ju, int num) {
    for (int opened = 0; opened < num; ++opened) {
        const char* subclass = kChestSubclasses.at(Random::Range(0, Count(kChestSubclasses)));
        // MakeEquip splits this name again, so the order matters: "Gun_4_2" is a Gun of quality 4
        // and tier 2.
        AddAward(ItemType::Equip, Format("{0}_{1}_{2}", subclass, grade, ju), 1, kChestSource, true);
    }
    // Without a set bar, ItemManager::PanelTitle falls back on the one of UniversalDialog.
    if (ItemManager::Instance().isExist) ItemManager::Instance().SetPanelTitle(nullptr);
    ShowPendingAwards();
}

void UserPropInfo::PropToJewel(int jie, int num) {
    for (int opened = 0; opened < num; ++opened) {
        const int index = jie + kJewelGradesPerKind * Random::Range(0, kJewelKinds);
        AddAward(ItemType::Jewel, Format("A{0}", index), 1, kChestSource, true);
    }
    ShowPendingAwards();
}

}  // namespace game
