/*
 * Shows the first top-up rewards and hands them out once the player has paid enough. Opening the
 * window runs AfterShow, which fixes isClaimable for as long as the window stays as it is; the
 * button's label and its click both follow that value. A click closes the window in every case,
 * after claiming or before leading to the store.
 */
#include "shop/first_top_up/first_top_up_ui_window.h"

#include "engine/widgets/text.h"
#include "equipment/manager/equip_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "foundation/tables/game_config.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_tools.h"
#include "screens/lobby/main_dialog.h"
#include "screens/lobby/universal_dialog.h"
#include "shop/first_top_up/first_top_up_config.h"
#include "shop/purchases/product_config.h"
#include "shop/shop_texts.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(FirstTopUpUIWindow);
REGISTER_COMPONENT(FirstTopUpDialog);

namespace {

constexpr int kCellEffectLayer = 3;

}  // namespace

void FirstTopUpUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("dialog", dialog);
}

void FirstTopUpUIWindow::OnOpen() {
    SaveDataManager::SetBool("IsShowShouChongUI", true);
    dialog->AfterShow();
}

void FirstTopUpDialog::Describe(Fields& fields) {
    fields("buttonText", buttonText);
    fields("items", items);
    fields.Method("OnClickTopUp", this, &FirstTopUpDialog::OnClickTopUp);
}

void FirstTopUpDialog::AfterShow() {
    const Shared<ProductConfig> product = ContentHelp::FindDicProductConfig(GameConfig::ShouChongId);
    isClaimable = Account().PayTotal_NoSale() >= product->moneyEnglish;
    buttonText->SetText(isClaimable ? Localised(text::kClaim) : Localised(text::kTopUpFor, product->money()));

    int index = 0;
    // Cells are matched to rewards by the table's iteration order, so `items` needs at least as
    // many children as the table has rows.
    for (const auto& [id, reward] : ContentManager::Instance().DicFirstTopUpConfig) {
        const Ref<PropItem_New> cell = items->Child(index++)->GetComponent<PropItem_New>();
        ItemTools::SetAwardItemValue(cell, reward->awardType, reward->type, reward->num, false, kCellEffectLayer);
    }
}

void FirstTopUpDialog::OnClickTopUp() {
    PlayClick();
    // IsFirstTopUp tells that the rewards were already claimed, since Claim sets it. A click in
    // that state grants nothing and just closes the window.
    if (isClaimable && !Account().IsFirstTopUp()) Claim();
    UIManager::CloseUIWindow<FirstTopUpUIWindow>();
    const Ref<UniversalDialog> tabs = UniversalDialog::Instance();
    // The tabs are switched only for a player who still has to pay; after a claim the current page
    // stays.
    if (tabs && !isClaimable) tabs->UpdateShow(lobby_page::kStore, false, false);
}

void FirstTopUpDialog::Claim() {
    // Equipment saves as it is granted, and that save must not offer the claim again.
    EquipManager::Instance().SaveOnceAfter([] {
        for (const auto& [id, reward] : ContentManager::Instance().DicFirstTopUpConfig) {
            ItemTools::AddAward(reward->awardType, reward->type, reward->num, "FirstTopUpDialog", true);
        }
        // Set in the same batch as the grants, so that the save which holds the rewards also holds
        // the mark against a second claim.
        Account().SetIsFirstTopUp(true);
    });
    ItemTools::ShowPendingAwards();
    if (const Ref<MainDialog> home = MainDialog::Instance()) home->SetFirstTopUpBtnActivity(false);
}

}  // namespace game
