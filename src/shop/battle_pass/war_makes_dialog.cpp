/*
 * Shows the battle pass and pays out its rewards. Opening the window runs AfterShow, which redraws
 * the list, level, points and countdown and registers for updates; closing it runs AfterHide,
 * which undoes the registration. Claims come from a single cell through GetAward or for the whole
 * list through ClaimAll. Both mark a copy of the level's record, grant the reward, store the
 * record and redraw.
 */
#include "shop/battle_pass/war_makes_dialog.h"

#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "foundation/update/update_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "screens/lobby/main_manager.h"
#include "screens/lobby/panel_title.h"
#include "shop/battle_pass/get_war_makes_ui_window.h"
#include "shop/battle_pass/war_makes_award_item_com.h"
#include "shop/battle_pass/war_makes_config.h"
#include "shop/battle_pass/war_makes_data.h"
#include "shop/shop_texts.h"
#include "ui/lists/ui_loop_list.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(WarMakesUIWindow);
REGISTER_COMPONENT(WarMakesDialog);

namespace {

constexpr float kTimeRefreshSeconds = 0.5f;

WarMakesData& Pass() { return *Account().makesData; }

// Marks only the caller's copy of the record. The caller must pass it to AddAndSetAcquire, or the
// reward would still count as unclaimed.
void GrantFree(const WarMakesConfig& row, WarMakesData::Acquire& claims) {
    claims.ordinary = 1;
    ItemTools::AddAward(row.itemType.at(0), row.type1, row.num1, "WarMakesAwardItemCom_L", true);
    EventCenter::Broadcast(MyEventType::GetWarMakesReward, "free", row.Id);
}

void GrantPremium(const WarMakesConfig& row, WarMakesData::Acquire& claims) {
    claims.additional = 1;
    ItemTools::AddAward(row.itemType.at(1), row.type2, row.num2, "WarMakesAwardItemCom_R", true);
    EventCenter::Broadcast(MyEventType::GetWarMakesReward, "money", row.Id);
}

}  // namespace

// The window

void WarMakesUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("dialog", dialog);
    fields.Method("OnClickHelp", this, &WarMakesUIWindow::OnClickHelp);
}

void WarMakesUIWindow::OnClose() {
    // The base class closes first; AfterHide then stops the updates and gives up the currency bar.
    WindowShell::OnClose();
    dialog->AfterHide();
}

void WarMakesUIWindow::OnClickHelp() {
    PlayClick();
    UIManager::OpenUIWindow("QuestionUIWindow", nullptr, true, {Localised(text::kBattlePassHelp)});
}

// The page

void WarMakesDialog::Describe(Fields& fields) {
    fields("list", list);
    fields("panelTitle", panelTitle);
    fields("levelText", levelText);
    fields("progressText", progressText);
    fields("progress", progress);
    fields("timeText", timeText);
    fields.Method("ClaimAll", this, &WarMakesDialog::ClaimAll);
    fields.Method("OfferPremium", this, &WarMakesDialog::OfferPremium);
}

void WarMakesDialog::Awake() {
    instance = this;
    std::vector<Shared<WarMakesConfig>> rows;
    for (const auto& [level, row] : ContentManager::Instance().DicWarMakesConfig) rows.push_back(row);
    // The rows are bound once. Later refreshes redraw them from the account's current state, so
    // the bound data need not change.
    list->BIndDataList<WarMakesAwardItemCom>(rows, UIComType::WarMakesItem);

    EventCenter::Addlistener(MyEventType::UserWarMakesLevel, this, &WarMakesDialog::LevelChange);
    EventCenter::Addlistener(MyEventType::UserMp, this, &WarMakesDialog::WarMakesMpChange);
    // A closed page must not draw the purchase's rewards to its hidden currency bar.
    EventCenter::Addlistener(MyEventType::RefreshStore, this, [this] {
        if (UIManager::GetUI<WarMakesUIWindow>()) AfterShow();
    });
}

void WarMakesDialog::AfterShow() {
    // Makes this page's bar the one ItemManager uses while the page is open; AfterHide sets it
    // back to null.
    ItemManager::Instance().SetPanelTitle(panelTitle);
    list->UpdateDataItem();
    // A new season resets the level without an event.
    LevelChange(Pass().WarLevel());
    WarMakesMpChange(Account().UserMp());
    ShowTimeLeft();
    UpdateManager::RegistFixed(this);
}

void WarMakesDialog::AfterHide() {
    UpdateManager::UnRegistFixed(this);
    ItemManager::Instance().SetPanelTitle(nullptr);
}

void WarMakesDialog::LevelChange(int level) { levelText->SetText(ToText(level)); }

// The event's value is ignored: it carries the stamina, while the bar shows the pass's own points.
void WarMakesDialog::WarMakesMpChange(int /*mp*/) {
    // At the top level there is no next row, so the last row's need stays on show instead of a
    // lookup past the table.
    const int nextLevel = std::min(Pass().WarLevel() + 1, WarMakesConfig::TopLevel());
    const int needed = ContentHelp::FindWarMakesConfig(nextLevel)->upgrade;
    // The casts keep the fraction, which integer division would drop. With 40 points of 100 needed
    // the bar stands at 0.4 and the text reads 40/100.
    progress->SetValue(static_cast<float>(Pass().WarMp()) / static_cast<float>(needed));
    progressText->SetText(Format("{0}/{1}", Pass().WarMp(), needed));
}

void WarMakesDialog::IUpdate() {
    sinceTick += Time::Delta();
    // Limits how often the text is rebuilt. With steps of 0.25 seconds it is refreshed on every
    // second one.
    if (sinceTick >= kTimeRefreshSeconds) ShowTimeLeft();
}

void WarMakesDialog::ShowTimeLeft() {
    // Reset here and not in IUpdate, so a refresh from AfterShow also starts a new half second.
    sinceTick = 0;
    // The lobby's manager supplies the countdown text. Without it the old text stays.
    if (MainManager::instance) timeText->SetText(Localised(text::kSeasonEndsIn) + MainManager::instance->CountDown_War);
}

// Claims

void WarMakesDialog::GetAward(int level, ShowItemUIType side) {
    const Shared<WarMakesConfig> row = ContentHelp::FindWarMakesConfig(level);
    // A copy of the saved record, or a blank one for this level; the other side's claim is kept
    // when it is stored again.
    WarMakesData::Acquire claims = Pass().ClaimsOf(level);
    if (side == ShowItemUIType::WarRight) GrantPremium(*row, claims);
    if (side == ShowItemUIType::WarLeft) GrantFree(*row, claims);
    ItemTools::ShowPendingAwards();
    Pass().AddAndSetAcquire(claims);
    AfterShow();
}

void WarMakesDialog::ClaimAll() {
    PlayClick();
    for (const auto& [level, row] : ContentManager::Instance().DicWarMakesConfig) {
        // Skips and goes on instead of stopping, so the result does not depend on the table being
        // in level order.
        if (level > Pass().WarLevel()) continue;
        WarMakesData::Acquire claims = Pass().ClaimsOf(level);
        if (!claims.Ordinary()) GrantFree(*row, claims);
        // Tested apart from the free reward, so a level claimed before the pass was bought still
        // pays its premium side. At level 2 with the pass, if level 1 has only its free claim and
        // level 2 none, three rewards are granted.
        if (Pass().IsAdditional() && !claims.Additional()) GrantPremium(*row, claims);
        Pass().AddAndSetAcquire(claims);
    }
    // Called once after the loop, so the awards of the levels are shown together and not level by
    // level.
    ItemTools::ShowPendingAwards();
    AfterShow();
}

void WarMakesDialog::OfferPremium() {
    PlayClick();
    UIManager::OpenUIWindow<GetWarMakesUIWindow>();
}

}  // namespace game
