/*
 * Sells a fixed amount of stamina for diamonds, within a daily allowance. A click passes the
 * checks in order, and only a successful payment changes the stamina and the allowance.
 */
#include "shop/top_ups/buy_power_ui_window.h"

#include "engine/widgets/text.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "shop/daily_allowance.h"
#include "shop/shop_texts.h"

namespace game {

REGISTER_COMPONENT(BuyPowerUIWindow);

namespace {

// The window's template shows these two.
constexpr int kPrice = 50;
constexpr int kStamina = 20;
constexpr DailyAllowance kPurchases{"BuyPowerCount", 4};

}  // namespace

void BuyPowerUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("txt_count", txt_count);
    fields.Method("OnClickBuy", this, &BuyPowerUIWindow::OnClickBuy);
}

void BuyPowerUIWindow::SetBuyCount() { txt_count->SetText(ToText(kPurchases.Left())); }

void BuyPowerUIWindow::OnClickBuy() {
    if (windowStatus == WindowStatus::CloseAnim) return;  // A double tap.
    // Comes before the payment, so that a player with no purchases left loses no diamonds.
    if (kPurchases.Left() <= 0) {
        return EventCenter::Broadcast(MyEventType::ShowGameTips, Localised(text::kNoStaminaPurchasesLeft));
    }
    if (!Account().UseDiamond(kPrice, UseDiamondTo::BuyPower, true)) return;
    Account().SetUserMp(Account().UserMp() + kStamina);
    kPurchases.Use();
    // The window is still visible during its closing animation, so the count is brought up to date
    // first.
    SetBuyCount();
    OnClickClose();
}

}  // namespace game
