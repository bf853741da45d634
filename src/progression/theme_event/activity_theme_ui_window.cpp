/*
 * Draws the rows of the theme event and turns a press on one into a reward. `RowCount` gives the
 * length of a tab; each row then gets its tab and an id, and shows a tier against a diamond total
 * or a pack against its purchase count. A press goes through `Take`, which records the claim or
 * the payment before anything is granted, and the window then redraws from the changed record. Tab
 * numbers are cast to `ActivityThemeType`, so the order of that enum and the tabs must agree.
 */
#include "progression/theme_event/activity_theme_ui_window.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/events/event_texts.h"
#include "progression/theme_event/activity_theme_data.h"
#include "progression/theme_event/theme_configs.h"

namespace game {

REGISTER_COMPONENT(ActivityItemsPlane);
REGISTER_COMPONENT(ActivityThemeUIWindow);

void ActivityItemsPlane::Describe(Fields& fields) {
    DiamondEventRow::Describe(fields);
    fields("img_diamsIcon", img_diamsIcon);
}

void ActivityItemsPlane::Init(ActivityThemeType kind, int id) {
    m_id = id;
    m_ActivityThemeType = kind;
    const ActivityThemeData& record = *Account().ActivityThemeData;
    // Rows of both tier tables can be read as `RechargeConfig`, so one lambda draws either kind.
    // Ids start at 1 and the claim list at 0: id 3 reads `claimed.at(2)`.
    const auto showTier = [&](const RechargeConfig& tier, int total, const std::vector<bool>& claimed) {
        tier.Rewards().Show(items_new);
        ShowTier(tier.targetNum, total, claimed.at(id - 1));
    };
    switch (kind) {
        case ActivityThemeType::RechargeDiams:
            return showTier(*ContentHelp::FinDicRechargeConfig(id), record.RechargeDiamsNum(),
                            record.Recharge_IsClaim());
        case ActivityThemeType::UseDiams:
            return showTier(*ContentHelp::FinDicConsumeConfig(id), record.UseDiamsNum(), record.Use_IsClaim());
        case ActivityThemeType::Gift: return ShowPack();
        case ActivityThemeType::None: return;
    }
}

void ActivityItemsPlane::ShowPack() {
    const Shared<PackConfig> pack = ContentHelp::FinDicPackConfig(m_id);
    // Sets the purchases made against the pack's limit. The result decides the rest of the row: a
    // price with its icon, or the sold-out text without it.
    const bool isOnSale = ShowStock(Account().ActivityThemeData->BuyCount().at(m_id - 1), pack->buyCount);
    pack->Rewards().Show(items_new);
    if (img_diamsIcon) img_diamsIcon->SetActive(isOnSale);
    ShowButton(isOnSale, isOnSale ? ToText(pack->price) : Localised(text::kEventPackSoldOut));
}

void ActivityItemsPlane::OnClcikCliam() {
    PlayClick();
    const Shared<RewardRow> row = Take();
    // Null means that nothing was taken, as when the diamonds don't cover the price. The row then
    // stays as it is, with no grant and no redraw.
    if (!row) return;
    row->Rewards().Grant("ActivityThemeUIWindow");
    ItemTools::ShowPendingAwards();
    ActivityThemeUIWindow::Instance()->ChangeState();
}

// It is const only towards the row: the account's record, reached through `Account()`, does
// change.
Shared<RewardRow> ActivityItemsPlane::Take() const {
    ActivityThemeData& record = *Account().ActivityThemeData;
    switch (m_ActivityThemeType) {
        case ActivityThemeType::RechargeDiams:
            record.OnCliam_RechargeDiams(m_id - 1);
            return ContentHelp::FinDicRechargeConfig(m_id);
        case ActivityThemeType::UseDiams:
            record.OnCliam_UseDiams(m_id - 1);
            return ContentHelp::FinDicConsumeConfig(m_id);
        case ActivityThemeType::Gift: {
            const Shared<PackConfig> pack = ContentHelp::FinDicPackConfig(m_id);
            // The payment comes before the count. If it fails, the break leads to the null result
            // and the purchase isn't counted.
            if (!Account().UseDiamond(pack->price, UseDiamondTo::BuyGolds, true)) break;
            record.OnCliam_Exchange(m_id - 1);
            return pack;
        }
        case ActivityThemeType::None: break;
    }
    return nullptr;
}

void ActivityThemeUIWindow::Awake() {
    // Set before the base class runs its own `Awake`, so that code reached from there can already
    // use `Instance()`.
    instance = this;
    DiamondEventWindow::Awake();
}

void ActivityThemeUIWindow::OnOpen() {
    ItemManager::Instance().SetPanelTitle(nullptr);
    ChangeState();
    // Pairs with the removal in `OnClose`, which must name the same event and method. While open,
    // the window thus hears the broadcast of `ActivityThemeData::ResetBuyCount`.
    EventCenter::Addlistener(MyEventType::RefreshActivityView, this, &ActivityThemeUIWindow::ResetBuyCount);
}

void ActivityThemeUIWindow::OnClose() {
    DiamondEventWindow::OnClose();
    EventCenter::Removelistener(MyEventType::RefreshActivityView, this, &ActivityThemeUIWindow::ResetBuyCount);
}

void ActivityThemeUIWindow::ResetBuyCount() {
    // Only the pack rows show purchase counts, so the tier tabs need no rebuild.
    if (static_cast<ActivityThemeType>(currShowPlaneIndex) == ActivityThemeType::Gift) ChangeState();
}

int ActivityThemeUIWindow::RowCount(int tab) const {
    // The sizes stand in the order of `ActivityThemeType`: tab 0 is recharge, 1 is spending, 2 is
    // packs. The value of `None`, 3, would make `at` throw.
    const ContentManager& tables = ContentManager::Instance();
    return std::array{tables.DicRechargeConfig.Size(), tables.DicConsumeConfig.Size(), tables.DicPackConfig.Size()}.at(
        tab);
}

}  // namespace game
