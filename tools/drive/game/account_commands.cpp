/*
 * Gives items to the player's account, reads back the saved record and reports the currencies for
 * `state`. The form of an item's code decides its kind, and equipment and jewels are then looked
 * up in the configuration tables, so that a mistyped code fails with a reason before anything is
 * given.
 */
#include "drive/commands.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_content.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_manager.h"
#include "playerdata/rewards/item_tools.h"

namespace game::drive {

namespace {

// Existing is asked first, so that Instance is not called before there is a manager.
bool AccountIsLoaded() { return UserDataManager::Existing() && UserDataManager::Instance().isInstance; }

const OrderedMap<std::string, IntTable<EquipTxt>>& EquipmentTables() {
    return EquipManager::Instance().equipContent->DicEquipConfig;
}

/// Kind, quality and tier, each with a row in its kind's table.
void RequireEquipment(const std::string& code) {
    const std::vector<std::string> parts = Split(code, '_');
    // Gives nothing unless there are exactly three parts, so "Gun_4" fails the check below without
    // parts[2] being read.
    const auto number = [&parts](std::size_t at) { return parts.size() == 3 ? TryParseInt(parts[at]) : std::nullopt; };
    const std::optional<int> quality = number(1), tier = number(2);
    if (!quality || !tier) {
        throw Error(Format("{0} is not an equipment code, which is kind_quality_tier as in Gun_4_2", code));
    }
    const std::string& kind = parts[0];
    // The jewels share the tables, but their codes are their indexes.
    if (kind == subclass::kJewel || !EquipmentTables().Contains(kind)) {
        throw Error(Format("{0} names no equipment: there is no kind {1}", code, kind));
    }
    // The code has quality before tier, but the id takes tier first: "Gun_4_2" asks for IdOf(2,
    // 4).
    if (!EquipmentTables().At(kind).Contains(EquipTxt::IdOf(*tier, *quality))) {
        throw Error(Format("{0} names no equipment: {1} has no quality {2} at tier {3}", code, kind, *quality, *tier));
    }
}

void RequireJewel(const std::string& code) {
    // The table has other keys than the code, so the rows are searched one by one for it.
    for (const auto& [id, row] : EquipmentTables().At(subclass::kJewel)) {
        if (row->strConfigIndex == code) return;
    }
    throw Error(code + " names no jewel: no row of the jewel table has that index");
}

/// "Gun_4_2" is equipment, "A7" a jewel and "3" a fashion; anything else must be a prop. A code that names none of
/// them throws, saying why.
ItemType KindOf(const std::string& code) {
    // The order of the tests matters. An underscore settles for equipment before the letter A is
    // looked at, so "A_1_2" is never taken for a jewel.
    if (HasText(code, "_")) {
        RequireEquipment(code);
        return ItemType::Equip;
    }
    // A must be followed by a whole number; a prop whose name merely starts with A falls through
    // to the end.
    if (code.starts_with('A') && TryParseInt(code.substr(1))) {
        RequireJewel(code);
        return ItemType::Jewel;
    }
    if (TryParseInt(code)) return ItemType::Fashion;
    // The result is dropped: the call is made for its failure on a code that it does not know.
    ItemManager::GetViewItemInfo(code);
    return ItemType::Prop;
}

Json Give(Session&, const Words& words) {
    if (!AccountIsLoaded()) throw Error("the account has not been loaded yet");
    if (words.Int(1) < 1) throw Error("N must be 1 or more");
    // KindOf throws before AddAward is entered, so a bad code changes nothing in the account.
    ItemTools::AddAward(KindOf(words.Text(0)), words.Text(0), words.Int(1), EnumName(MoneyFrom::UnKnow), false);
    return nullptr;
}

Json Saved(Session&, const Words& words) {
    const Json record = Json::Parse(SaveDataManager::__GetLogDataString());
    // Without a key the whole record is the value.
    return Json::Object({{"value", words.Count() > 0 ? record.Get(words.Text(0)) : record}});
}

void ReportCurrencies(Json& answer) {
    // Leaves the keys alone, so `state` shows them as null rather than as 0.
    if (!AccountIsLoaded()) return;
    answer["gold"] = Account().UserMoney();
    answer["diamonds"] = Account().UserDiamond();
    answer["stamina"] = Account().UserMp();
}

AT_STARTUP(AddCommand("give CODE N", Give));
AT_STARTUP(AddCommand("saved [KEY]", Saved));
AT_STARTUP(AddToState(ReportCurrencies));

}  // namespace

}  // namespace game::drive
