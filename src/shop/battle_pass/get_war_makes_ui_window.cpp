/*
 * Shows the premium pass's price and starts its purchase. Opening the window runs AfterShow, which
 * reads the price and hides the buy button once the pass is owned. The dialog closes itself both
 * on a click to buy and on RefreshStore.
 */
#include "shop/battle_pass/get_war_makes_ui_window.h"

#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/tables/game_config.h"
#include "playerdata/account/user_data_manager.h"
#include "shop/battle_pass/war_makes_data.h"
#include "shop/purchases/buying.h"
#include "shop/purchases/product_config.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(GetWarMakesUIWindow);
REGISTER_COMPONENT(GetWarMakesDialog);

void GetWarMakesUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("dialog", dialog);
}

void GetWarMakesDialog::Describe(Fields& fields) {
    fields("buyButton", buyButton);
    fields("priceText", priceText);
    fields.Method("OnClickBuy", this, &GetWarMakesDialog::OnClickBuy);
}

void GetWarMakesDialog::Awake() {
    // A store refresh closes the offer, so it does not stay open with a price and button drawn
    // before the change.
    EventCenter::Addlistener(MyEventType::RefreshStore, this, &GetWarMakesDialog::Close);
}

void GetWarMakesDialog::AfterShow() {
    priceText->SetText(ProductConfig::PriceText(GameConfig::ZhanShenLingId));
    buyButton->SetActive(!Account().makesData->IsAdditional());
}

void GetWarMakesDialog::OnClickBuy() {
    PlayClick();
    // Closes before paying, so the payment starts with this offer already dismissed.
    Close();
    shop::Pay(GameConfig::ZhanShenLingId);
}

void GetWarMakesDialog::Close() { UIManager::CloseUIWindow<GetWarMakesUIWindow>(); }

}  // namespace game
