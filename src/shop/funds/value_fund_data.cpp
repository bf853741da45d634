/*
 * Supplies the value fund's table and opens its entries by days logged in. Each NewDay event
 * raises the day count, and ChangeState turns that count into open entries.
 */
#include "shop/funds/value_fund_data.h"

#include "foundation/events/event_center.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "foundation/tables/game_config.h"
#include "progression/sign_in/signin_dialog.h"
#include "ui/windows/top_window.h"

namespace game {

REGISTER_ROW(ValuePropInfo);

void ValuePropInfo::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    num = row.Int(1);
}

void ValueFundData::Describe(Fields& fields) {
    fields("signin", signin);
    fields("m_Unlock", m_Unlock);
    fields("m_logInDaysNum", m_logInDaysNum);
    fields("signinNum", signinNum);
}

void ValueFundData::Init() {
    RewardTrack::Init();
    EventCenter::Addlistener(MyEventType::NewDay, this, &ValueFundData::SetSignin);
}

std::string ValueFundData::ProductId() const { return GameConfig::ChaoZhiJiJin; }

int ValueFundData::RowCount() const { return ContentManager::Instance().DicValuePropInfoContents.Size(); }

int ValueFundData::RowDiamonds(int id) const { return ContentHelp::FindDicValuePropInfoContent(id)->num; }

void ValueFundData::ChangeState() {
    if (signinNum >= m_logInDaysNum) return;
    // The smaller of the two numbers keeps the index inside the table: on day 12 of a table with 7
    // rows, entries 0 to 6 are opened.
    for (int index = 0; index < std::min(m_logInDaysNum, RowCount()); ++index) Open(index);
}

void ValueFundData::SetSignin() {
    ++m_logInDaysNum;
    // Days are saved even while the fund is not running, so a purchase on day 5 opens entries 0 to
    // 4 at once through SetUnlock.
    if (!IsRunning()) return SetData();
    ChangeState();
    SetData();
    if (IsTopWindow(UIType::Normal, "SigninWindow")) SigninDialog::Instance()->UpdateItem();
}

}  // namespace game
