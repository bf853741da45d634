/*
 * Turns a bought product into what the player receives. Grant compares the product's type text and
 * passes it to a helper, or sets the matching state in the account directly. Helpers add awards
 * through ItemTools and also update the screens or offers that the purchase affects. IsOnSale
 * classifies the same type texts, so a new discounted type has to be entered in both functions.
 */
#include "shop/purchases/goods.h"

#include "foundation/tables/content_help.h"
#include "foundation/time/date_time_tools.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/fashion/fashion_manager.h"
#include "progression/sign_in/signin_dialog.h"
#include "shop/battle_pass/war_makes_data.h"
#include "shop/funds/grow_up_fund_data.h"
#include "shop/funds/value_fund_data.h"
#include "shop/purchases/product_config.h"
#include "shop/store/stor_data.h"
#include "shop/store/store_config.h"
#include "ui/windows/top_window.h"

namespace game::Goods {

namespace {

void GrantDiamonds(const ProductConfig& product, DiamondFrom from) {
    ItemTools::AddAward(ItemType::Prop, ItemTools::ZuanShi, product.num, ToText(from), true);
}

void GrantItems(const Shared<StoreConfig>& pack) {
    for (const StoreConfig::Item& item : pack->Items()) {
        ItemTools::AddAward(item.type, item.name, item.count, "LiBao", true);
    }
}

// A window that is covered by another, or not open, is left alone.
void CloseIfOnTop(UIType layer, const std::string& window) {
    if (IsTopWindow(layer, window)) UIManager::CloseUIWindow(window);
}

void GrantDiamondPack(const ProductConfig& product) {
    CloseIfOnTop(UIType::TopBar, "BuyDiamUIWindow");
    GrantDiamonds(product, DiamondFrom::Store_1);
}

void GrantFund(RewardTrack& fund, const ProductConfig& product, DiamondFrom from) {
    // The unlock comes before UpdateItem so that an open dialog is redrawn with the fund already
    // unlocked. The dialog may be absent, hence the test.
    fund.SetUnlock();
    if (const Ref<SigninDialog> dialog = SigninDialog::Instance()) dialog->UpdateItem();
    GrantDiamonds(product, from);
}

/// The discount is on two packs, and ends once the player has the fashion of the other one too.
void GrantDiscountedFashion(int pack, EMFashion other) {
    GrantItems(StoreConfig::FashionPack(pack));
    FashionManager& fashions = FashionManager::Instance();
    // Buying pack 0 while 死神 is not owned leaves the discount running for pack 1. If it is owned,
    // the purchase ends the discount.
    if (fashions.IsHasFashion(static_cast<int>(other))) fashions.SetBuyOFFFashionEnd();
}

void GrantLevelGift(StorData& store) {
    CloseIfOnTop(UIType::Normal, "StoreGiftUIWindow");
    // Read once, before the offer is ended, so that the pack granted and the offer closed belong
    // to the same grade.
    const int grade = store.GetGiftGrade();
    GrantItems(StoreConfig::LevelGift(grade));
    store.SetDiamsGiftEnd(grade);
}

}  // namespace

// The first match returns, and the comparison is exact, including case. The texts must therefore
// equal those in the product table.
void Grant(const ProductConfig& product) {
    const std::string& type = product.type;
    UserPersisten& account = Account();
    StorData& store = *account.storData;

    if (type == "ZuanShi") return GrantDiamondPack(product);
    if (type == "ChaoZhi") return GrantFund(*account.valueFundData, product, DiamondFrom::ChaoZhiJiJin);
    if (type == "ChengZhang") return GrantFund(*account.growUpFundData, product, DiamondFrom::ChengZhangJiJin);
    if (type == "ZhanShenLing") return account.makesData->SetIsAdditional(1);
    // Two products lead to the same pack. IsOnSale counts ShiZhuang4 as discounted and ShiZhuang1
    // not, but either purchase can end the discount.
    if (type == "ShiZhuang1" || type == "ShiZhuang4") return GrantDiscountedFashion(0, EMFashion::死神);
    if (type == "ShiZhuang2" || type == "ShiZhuang5") return GrantDiscountedFashion(1, EMFashion::吸血鬼);
    if (type == "ShiZhuang3") return GrantItems(StoreConfig::FashionPack(2));
    if (type == "RemoveAd") return store.SetNoAds();
    if (type == "DengJiLiBao") return store.SetIsBuylevelUpGift(true);
    if (type == "LiBao") return GrantLevelGift(store);
    // The argument is a length of time in seconds, not an end time. The three packs add one, four
    // and seven days.
    if (type == "ChengZhangLiBao1") return store.AddEndTime_SpeedUp(kSecondsPerDay);
    if (type == "ChengZhangLiBao2") return store.AddEndTime_SpeedUp(4 * kSecondsPerDay);
    if (type == "ChengZhangLiBao3") return store.AddEndTime_SpeedUp(7 * kSecondsPerDay);
}

bool IsOnSale(const ProductConfig& product) {
    return product.type == "LiBao" || product.type == "ShiZhuang4" || product.type == "ShiZhuang5";
}

}  // namespace game::Goods
