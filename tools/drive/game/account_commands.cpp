#include "drive/commands.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_manager.h"
#include "playerdata/rewards/item_tools.h"

namespace game::drive {

namespace {

bool AccountIsLoaded() { return UserDataManager::Existing() && UserDataManager::Instance().isInstance; }

/// "Gun_4_2" is equipment, "A7" a jewel and "3" a fashion; anything else must be a prop.
ItemType KindOf(const std::string& code) {
    if (HasText(code, "_")) return ItemType::Equip;
    if (code.starts_with('A') && TryParseInt(code.substr(1))) return ItemType::Jewel;
    if (TryParseInt(code)) return ItemType::Fashion;
    ItemManager::GetViewItemInfo(code);
    return ItemType::Prop;
}

Json Give(Session&, const Words& words) {
    if (!AccountIsLoaded()) throw Error("the account has not been loaded yet");
    if (words.Int(1) < 1) throw Error("N must be 1 or more");
    ItemTools::AddAward(KindOf(words.Text(0)), words.Text(0), words.Int(1), EnumName(MoneyFrom::UnKnow), false);
    return nullptr;
}

Json Saved(Session&, const Words& words) {
    const Json record = Json::Parse(SaveDataManager::__GetLogDataString());
    return Json::Object({{"value", words.Count() > 0 ? record.Get(words.Text(0)) : record}});
}

void ReportCurrencies(Json& answer) {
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
