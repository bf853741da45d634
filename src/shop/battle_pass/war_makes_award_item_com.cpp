/*
 * Draws one battle pass row from its table entry and the player's saved pass. UpdateDataItem works
 * out whether the level is reached and what is claimed, and Reward turns that into cell data for
 * each side. Nothing is kept between calls, so a reused row is fully redrawn.
 */
#include "shop/battle_pass/war_makes_award_item_com.h"

#include "engine/widgets/text.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_tools.h"
#include "shop/battle_pass/war_makes_config.h"
#include "shop/battle_pass/war_makes_data.h"

namespace game {

REGISTER_COMPONENT(WarMakesAwardItemCom);

namespace {

PropData Reward(ItemType kind, const std::string& name, int count, ShowItemUIType side, bool isDue, bool isClaimed) {
    PropData data{.itemsType = kind, .itemName = name, .NumOrLevel = ToText(count), .showItemUIType = side};
    if (kind == ItemType::Prop) data.levelOrNum_txt = "x";
    if (kind == ItemType::Equip) data.equipInfos = ItemTools::MakeEquip(name);
    if (kind == ItemType::Jewel) data.equipInfos = ItemTools::MakeJewel(name);
    // At most one of the two flags is set. Due and unclaimed gives isClaim, claimed gives
    // IsSelected whether due or not, and a reward that is neither gets no flag.
    if (isDue && !isClaimed) data.isClaim = "1";
    if (isClaimed) data.IsSelected = "1";
    return data;
}

}  // namespace

void WarMakesAwardItemCom::Describe(Fields& fields) {
    fields("levelText", levelText);
    fields("currentMarker", currentMarker);
    fields("freeCell", freeCell);
    fields("premiumCell", premiumCell);
    fields("premiumGlow", premiumGlow);
    fields("premiumLock", premiumLock);
}

void WarMakesAwardItemCom::UpdateDataItem(const Any& data) {
    const WarMakesConfig& row = *data.Get<Shared<WarMakesConfig>>();
    const WarMakesData& pass = *Account().makesData;
    const WarMakesData::Acquire claims = pass.ClaimsOf(row.Id);
    const bool isReached = pass.WarLevel() >= row.Id;

    levelText->SetText(ToText(row.Id));
    currentMarker->SetActive(row.Id == pass.WarLevel());
    // The glow follows the claim and the lock follows ownership, so an unclaimed premium reward
    // without the pass shows both.
    premiumGlow->SetActive(!claims.Additional());
    premiumLock->SetActive(!pass.IsAdditional());
    freeCell->InitItemData(
        Reward(row.itemType.at(0), row.type1, row.num1, ShowItemUIType::WarLeft, isReached, claims.Ordinary()), row.Id);
    // The premium side also needs the pass. At pass level 5 without it, row 5 has its free reward
    // due but its premium one not; row 6 has neither.
    premiumCell->InitItemData(Reward(row.itemType.at(1), row.type2, row.num2, ShowItemUIType::WarRight,
                                     isReached && pass.IsAdditional(), claims.Additional()),
                              row.Id);
}

}  // namespace game
