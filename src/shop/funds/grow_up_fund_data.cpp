/*
 * Supplies the growth fund's table and opens its entries by account level. Level changes reach
 * SetSignin only after the game config has loaded, because the listener is added by that event.
 * The purchase takes the other way in, through the base's SetUnlock, and both end in ChangeState.
 */
#include "shop/funds/grow_up_fund_data.h"

#include "foundation/events/event_center.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "foundation/tables/game_config.h"
#include "playerdata/account/user_data_manager.h"

namespace game {

REGISTER_ROW(GrowUpPropInfo);

void GrowUpPropInfo::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    unlockLevel = row.Int(1);
    num = row.Int(2);
}

void GrowUpFundData::Describe(Fields& fields) {
    fields("signin", signin);
    fields("m_Unlock", m_Unlock);
    fields("signinNum", signinNum);
}

void GrowUpFundData::Init() {
    RewardTrack::Init();
    EventCenter::AddlistenerOnce(MyEventType::AfterGameConfigLoaded, this, &GrowUpFundData::AfterGameConfigLoaded);
}

void GrowUpFundData::AfterGameConfigLoaded() {
    EventCenter::Addlistener(MyEventType::UserLevel, this, &GrowUpFundData::SetSignin);
}

std::string GrowUpFundData::ProductId() const { return GameConfig::ChengZhangJiJin; }

int GrowUpFundData::RowCount() const { return ContentManager::Instance().DicGrowUpPropInfoContents.Size(); }

int GrowUpFundData::RowDiamonds(int id) const { return ContentHelp::FindDicGrowUpPropInfoContent(id)->num; }

void GrowUpFundData::ChangeState() {
    for (int index = 0; index < RowCount(); ++index) {
        // Each pass checks all rows again, so several levels gained at once are covered. With
        // unlock levels 5, 10 and 15, level 10 opens entries 0 and 1.
        if (Account().UserLevel() >= ContentHelp::FindDicGrowUpPropInfoContent(index + 1)->unlockLevel) Open(index);
    }
}

void GrowUpFundData::SetSignin(int /*level*/) {
    if (!IsRunning()) return;
    ChangeState();
    SetData();
}

}  // namespace game
