/*
 * Asks the player to confirm spending diamonds, either on missing gold or on a black market good.
 * `OnOpen` stores the request and works out its price, `Ask` fills the widgets, and `OnClickBuy`
 * acts on the stored values. Gold is paid for and granted here, while a market good is left to the
 * store page.
 */
#include "shop/top_ups/buy_golds_ui_window.h"

#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/util/tools.h"
#include "playerdata/account/user_data_manager.h"
#include "shop/shop_texts.h"
#include "shop/store/dynamic_content.h"
#include "shop/store/gold_content.h"
#include "shop/store/store_dialog.h"

namespace game {

REGISTER_COMPONENT(BuyGoldsUIWindow);

namespace {

/// Until a level has been passed the store's piles are empty, and give no rate.
constexpr float kFirstGoldPerDiamond = 50;

/// At the rate of the store's first pile.
int DiamondsFor(std::int64_t gold) {
    const int pile = GoldContent::PileGold(0);
    const float rate = static_cast<float>(pile) / static_cast<float>(GoldContent::PilePrice(0));
    // An empty pile has a rate of 0 and would mean a division by zero, hence the fixed rate. At 50
    // gold per diamond, 120 gold comes to 2.4 and is rounded up to 3, so that the diamonds cover
    // the whole amount.
    return CeilToInt(static_cast<float>(gold) / (pile > 0 ? rate : kFirstGoldPerDiamond));
}

}  // namespace

void BuyGoldsUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("txt_title", txt_title);
    fields("txt_info", txt_info);
    fields("txt_diamNum", txt_diamNum);
    fields("goldPicture", goldPicture);
    fields("marketPicture", marketPicture);
    fields.Method("OnClickBuy", this, &BuyGoldsUIWindow::OnClickBuy);
}

void BuyGoldsUIWindow::OnOpen(const Args& objs) {
    // Without values the window repeats its previous request, which is still in the fields.
    if (!objs.Empty()) {
        coinType = objs.Get<int>(0);
        m_getGoldsNum = objs.Get<std::int64_t>(1);
    }
    if (coinType == kMarketGood) {
        // For a market good `m_getGoldsNum` holds the price in diamonds, not an amount of gold.
        Ask(text::kBuyGoodTitle, Localised(text::kBuyGoodQuestion, m_getGoldsNum), m_getGoldsNum);
    } else if (coinType == kGold) {
        m_useDiamNum = DiamondsFor(m_getGoldsNum);
        const std::string gold = Tools::ValueChange(static_cast<double>(m_getGoldsNum));
        Ask(text::kBuyGoldTitle, Localised(text::kBuyGoldQuestion, m_useDiamNum, gold), m_useDiamNum);
    }
}

void BuyGoldsUIWindow::Ask(int title, const std::string& question, std::int64_t diamonds) {
    txt_title->SetText(Localised(title));
    txt_info->SetText(question);
    txt_diamNum->SetText(ToText(diamonds));
    goldPicture->SetActive(coinType == kGold);
    marketPicture->SetActive(coinType == kMarketGood);
}

void BuyGoldsUIWindow::OnClickBuy() {
    if (windowStatus == WindowStatus::CloseAnim) return;  // A double tap.
    PlayClick();
    if (coinType == kMarketGood) {
        // The store page must have been shown before, since `Instance` is empty until then.
        StoreDialog::Instance()->dynamicContent->GetAward();
        OnClickClose();
    } else if (coinType == kGold && Account().UseDiamond(m_useDiamNum, UseDiamondTo::BuyGolds, true)) {
        // Reached only when the diamonds have been taken. If the payment is refused, no gold is
        // added and the window stays open.
        Account().AddMoney(m_getGoldsNum, MoneyFrom::DiamondBuy);
        OnClickClose();
    }
}

}  // namespace game
