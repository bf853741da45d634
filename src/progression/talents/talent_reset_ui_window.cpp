/*
 * Sells a reset of the talents for diamonds and pays back the talent energy. OnOpen notes and
 * shows the amount; OnClickBuy charges, resets, grants that amount and redraws the talent page.
 */
#include "progression/talents/talent_reset_ui_window.h"

#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/util/tools.h"
#include "level/dungeon/global_data.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/talents/talent_dialog.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(TalentResetUIWindow);

void TalentResetUIWindow::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("txt_tianfuCount", txt_tianfuCount);
    fields.Method("OnClickBuy", this, &TalentResetUIWindow::OnClickBuy);
}

void TalentResetUIWindow::OnOpen() {
    // Noted before the reset, because the levels it is reckoned from are gone afterwards.
    m_cliamNum = GlobalData::Instance().GetAllCostOfTalen();
    txt_tianfuCount->SetText(Tools::ValueChange(m_cliamNum));
}

void TalentResetUIWindow::OnClickBuy() {
    PlayClick();
    // A failed payment ends here, with the levels kept and the window open.
    if (!Account().UseDiamond(price, UseDiamondTo::TalentReset, true)) return;
    GlobalData::Instance().ResetTalentLevel();
    // First, because the rewards popup is on the same layer.
    UIManager::CloseUIWindow(this);
    ItemTools::AddAward(ItemType::Prop, ItemTools::TianFu, m_cliamNum, EnumName(MoneyFrom::UnKnow), true);
    ItemTools::ShowPendingAwards();
    if (const Ref<TalentDialog> page = TalentDialog::Instance()) page->ReserView();
}

}  // namespace game
