/*
 * Draws the event's window and its rows from HallowmasData. Each ItemsPlane is set up with a kind
 * and an id, and shows either a diamond tier with its progress and claim state, or an exchange
 * with its stock and price. The window counts the rows of each tab from the tables and keeps the
 * remaining time up to date. The event record must be loaded before either is used, because both
 * dereference it unchecked.
 */
#include "progression/halloween/hallowmas_ui_window.h"

#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "foundation/time/date_time_tools.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_manager.h"
#include "progression/events/event_texts.h"
#include "progression/halloween/halloween_configs.h"
#include "progression/halloween/hallowmas_data.h"
#include "screens/lobby/panel_title.h"

namespace game {

REGISTER_COMPONENT(ItemsPlane);
REGISTER_COMPONENT(HallowmasUIWindow);

void ItemsPlane::Describe(Fields& fields) {
    DiamondEventRow::Describe(fields);
    fields("targetItem", targetItem);
}

void ItemsPlane::Init(HallowmasType kind, int id) {
    m_id = id;
    m_HallowmasType = kind;
    // Cells are hidden first, so that a row set up again does not keep items from its earlier
    // content.
    for (const Ref<PropItem_New>& cell : items_new) cell->Object()->SetActive(false);
    const HallowmasData& record = *Account().HallowmasData;
    switch (m_HallowmasType) {
        case HallowmasType::RechargeDiams:
            return ShowTier(ContentHelp::FinDicHalloweenRechargeConfig(id)->targetNum, record.RechargeDiamsNum(),
                            record.Recharge_IsClaim().at(id - 1));
        case HallowmasType::UseDiams:
            return ShowTier(ContentHelp::FinDicHalloweenConsumeConfig(id)->targetNum, record.UseDiamsNum(),
                            record.Use_IsClaim().at(id - 1));
        case HallowmasType::Exchange: return ShowExchange();
        case HallowmasType::None: return;
    }
}

void ItemsPlane::ShowExchange() {
    const Shared<HalloweenConvertConfig> exchange = ContentHelp::FinDicDicHalloweenConvertConfig(m_id);
    const bool isOpen = ShowStock(Account().HallowmasData->ExchangeCount().at(m_id - 1), exchange->exchangeCount);
    // For an exchange, isFull means that the price can be paid.
    isFull = exchange->IsAffordable();
    // The label follows the stock alone. With trades left but too few props, the button keeps the
    // exchange text and is merely disabled; once the stock is gone it says so, whatever the player
    // holds.
    ShowButton(isOpen && isFull, Localised(isOpen ? text::kEventExchange : text::kEventExchangeUsedUp));
}

void ItemsPlane::OnClcikCliam() { PlayClick(); }

void HallowmasUIWindow::Describe(Fields& fields) {
    DiamondEventWindow::Describe(fields);
    fields("panelTitle", panelTitle);
    fields("txt_time", txt_time);
}

void HallowmasUIWindow::Awake() {
    instance = this;
    DiamondEventWindow::Awake();
}

void HallowmasUIWindow::OnOpen() {
    ItemManager::Instance().SetPanelTitle(panelTitle);
    ChangeState();
}

void HallowmasUIWindow::OnClose() {
    DiamondEventWindow::OnClose();
    // Takes back the title handed over in OnOpen, so that ItemManager does not keep using one from
    // a closed window.
    ItemManager::Instance().SetPanelTitle(nullptr);
}

void HallowmasUIWindow::Update() {
    const HallowmasData& record = *Account().HallowmasData;
    if (record.IsHallownasEnd()) return txt_time->SetText("0");
    _time += Time::Delta();
    // The text is rebuilt once per step and not each frame.
    if (_time < kCountdownStep) return;
    _time = 0;
    const std::int64_t left = record.SecondsLeft();
    // Each remainder feeds the next smaller unit, rounded down: 200000 seconds give 2 days, then
    // 27200 / 3600 = 7 hours, then 2000 / 60 = 33 minutes.
    txt_time->SetText(Localised(text::kDaysHoursMinutes, left / kSecondsPerDay, left % kSecondsPerDay / kSecondsPerHour,
                                left % kSecondsPerHour / kSecondsPerMinute));
}

int HallowmasUIWindow::RowCount(int tab) const {
    const ContentManager& tables = ContentManager::Instance();
    const std::array counts{tables.DicHalloweenRechargeConfig.Size(), tables.DicHalloweenConsumeConfig.Size(),
                            tables.DicHalloweenConvertConfig.Size()};
    // Tab 0 is diamonds bought, 1 diamonds spent and 2 the exchanges. Any other index throws.
    return counts.at(tab);
}

}  // namespace game
