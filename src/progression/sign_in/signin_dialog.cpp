/*
 * Shows the calendar and two fund tabs and carries out the claims made in them. Awake collects the
 * widgets; after that a refill goes through UpdateItem, which draws only the tab in
 * currShowPlaneIndex from the account's records. Both funds share FundPlane, while the calendar
 * mixes days and bonuses and has code of its own. A claim updates the record, grants the reward
 * and restyles just the clicked cell, so the list keeps its scroll position, which a refill would
 * reset.
 */
#include "progression/sign_in/signin_dialog.h"

#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "foundation/tables/game_config.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/events/event_texts.h"
#include "progression/events/rewards.h"
#include "progression/sign_in/signin_data.h"
#include "services/sdk/sdk_manager.h"
#include "shop/funds/grow_up_fund_data.h"
#include "shop/funds/value_fund_data.h"
#include "shop/purchases/pay_manager.h"
#include "shop/purchases/product_config.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(SigninDialog);

namespace {

// Below every tab's panel
constexpr const char* kCountPath = "Count/Text";
constexpr const char* kListPath = "List";

// A slot that is not open sets neither flag; an open one sets IsSelected if its reward was taken,
// else isClaim.
PropData CellData(ItemType type, const std::string& name, int num, ShowItemUIType list, const RewardSlot& slot) {
    PropData data{.itemsType = type, .itemName = name, .NumOrLevel = ToText(num), .showItemUIType = list};
    if (type == ItemType::Prop) data.levelOrNum_txt = "x";
    if (slot.isMaySignin) (slot.isGetAward ? data.IsSelected : data.isClaim) = "1";
    return data;
}

void MarkClaimed(Ref<PropItem_New> cell) { cell->ChangeState({.isClaim = "0", .IsSelected = "1"}); }

void Grant(ItemType type, const std::string& name, int num) {
    ItemTools::AddAward(type, name, num, "SigninDialog", true);
    ItemTools::ShowPendingAwards();
}

void Rewind(Ref<ScrollView> list) { list->Content()->SetAnchoredPosition({}); }

// `first` is the number of cells already filled: with 28 rows for 30 cells, cells 28 and 29 are
// hidden.
void HideFrom(const std::vector<Ref<PropItem_New>>& cells, int first) {
    for (int i = first; i < Count(cells); ++i) cells.at(i)->Object()->SetActive(false);
}

}  // namespace

// _upTrf is taken from scrollRect, so scrollRect must stay declared before it in the class. The
// row objects have to exist already, at least one per fund row, with child 0 standing for the row
// with id 1.
SigninDialog::FundPlane::FundPlane(Ref<SceneObject> panel, const RewardTrack& fund, ShowItemUIType list)
    : scrollRect(panel->At<ScrollView>(kListPath)),
      btn_Buy(panel->At<Button>("Buy")),
      list(list),
      _signinNumText(panel->At<Text>(kCountPath)),
      _upTrf(scrollRect->Content()->Object()),
      txt_GetDiam(panel->At<Text>("Offer/Now/Text")),
      txt_GetAllDiam(panel->At<Text>("Offer/InAll/Text")) {
    for (int row = 0; row < fund.RowCount(); ++row) {
        newSAI.push_back(_upTrf->Child(row)->GetComponentInChildren<PropItem_New>());
    }
}

// Row ids count from 1, while slots, cells and child objects count from 0. `diamonds` starts with
// what the purchase itself pays and then gathers the rows: 300 at once and rows of 50 and 80 show
// 300 and 430. The first figure must therefore be written before the loop.
void SigninDialog::FundPlane::Show(const RewardTrack& fund, int reached, std::string (*label)(int id)) const {
    Rewind(scrollRect);
    _signinNumText->SetText(ToText(reached));
    int diamonds = ContentHelp::FindDicProductConfig(fund.ProductId())->num;
    txt_GetDiam->SetText(ToText(diamonds));
    for (int id = 1; id <= fund.RowCount(); ++id) {
        const int num = fund.RowDiamonds(id);
        const RewardSlot& slot = fund.M_Signins().at(id - 1);
        newSAI.at(id - 1)->InitItemData(CellData(ItemType::Prop, ItemTools::ZuanShi, num, list, slot), id);
        _upTrf->Child(id - 1)->At<Text>("Text")->SetText(label(id));
        diamonds += num;
    }
    txt_GetAllDiam->SetText(ToText(diamonds));

    // An owned fund shows a label in place of the price, and its button stops reacting, so a click
    // can't start a second payment.
    const std::string offer =
        fund.IsUnlock() ? Localised(text::kPurchased) : ProductConfig::PriceText(fund.ProductId());
    btn_Buy->Object()->At<Text>("Text")->SetText(offer);
    btn_Buy->SetInteractable(!fund.IsUnlock());
}

void SigninDialog::FundPlane::Claim(RewardTrack& fund, int id) const {
    fund.SetAward(id - 1);
    Grant(ItemType::Prop, ItemTools::ZuanShi, fund.RowDiamonds(id));
    MarkClaimed(newSAI.at(id - 1));
}

void SigninDialog::Describe(Fields& fields) {
    fields("signIns", signIns);
    fields("downItems", downItems);
    fields("txt_days", txt_days);
}

void SigninDialog::Awake() {
    instance = this;
    _closeBtn = Object()->At<Button>("Close");
    titleBtns =
        TitleBtn::ForChildren(Object()->At("Tabs"), {this, &SigninDialog::ShowUpdateTitleBtn}, "selection", "nameText");

    // The panels in signIns must be bound by now, since the widgets are looked up below them.
    _signinNumText = signIns.at(kCalendar)->At<Text>(kCountPath);
    scrollRect = signIns.at(kCalendar)->At<ScrollView>(kListPath);
    _upTrf = scrollRect->Content()->Object();
    for (const Ref<SceneObject>& day : _upTrf->Children()) up.push_back(day->GetComponent<PropItem_New>());
    // Built here and not with the dialog, because a plane needs its bound panel and the account's
    // fund data for the number of rows.
    valuePlane = FundPlane(signIns.at(kValueFund), *Account().valueFundData, ShowItemUIType::ValueFund);
    growUpPlane = FundPlane(signIns.at(kGrowthFund), *Account().growUpFundData, ShowItemUIType::GrowUpFund);
    for (const Ref<Button>& button : {_closeBtn, valuePlane.btn_Buy, growUpPlane.btn_Buy}) {
        // The lambda copies the Ref: `button` refers to an element of a temporary list that is
        // gone after the loop.
        button->onClick += {this, [this, button] { OnBtnClick(button); }};
    }

    // Stays off until PlayComplete, which the window calls once it has entered.
    scrollRect->SetEnabled(false);
    // ShowUpdateTitleBtn would return at once here, because currShowPlaneIndex already is
    // kCalendar; so its steps are called directly.
    TitleBtn::Select(titleBtns, kCalendar);
    SetPlane(kCalendar);
}

void SigninDialog::ShowUpdateTitleBtn(int tab) {
    if (tab == currShowPlaneIndex) return;
    // Must change before SetPlane, whose refill goes by this field and not by the tab passed in.
    currShowPlaneIndex = tab;
    TitleBtn::Select(titleBtns, tab);
    SetPlane(tab);
}

void SigninDialog::SetPlane(int tab) {
    for (int i = 0; i < kTabCount; ++i) signIns.at(i)->SetActive(i == tab);
    UpdateItem();
}

void SigninDialog::UpdateItem() {
    if (currShowPlaneIndex == kCalendar) ShowCalendar();
    if (currShowPlaneIndex == kValueFund) ShowValueFund();
    if (currShowPlaneIndex == kGrowthFund) ShowGrowthFund();
}

void SigninDialog::ShowCalendar() {
    const SigninData& record = *Account().signinData;
    Rewind(scrollRect);
    _signinNumText->SetText(ToText(record.SigninCount()));
    int days = 0;
    int bonuses = 0;
    // Days and bonuses share one table, so each kind has its own counter for slot and cell. The
    // counters agree with OnClickSigninItem, which derives the index from the id, only if the rows
    // come in id order without gaps: ids 1, 2 and 1001 fill day cells 0 and 1 and bonus cell 0.
    for (const auto& [id, row] : ContentManager::Instance().DicEateryPropInfoContents) {
        const RewardSlot& slot = row->IsBonus() ? record.M_AdditionalSignin().at(bonuses) : record.M_Signins().at(days);
        PropData data = CellData(row->type, row->dropType, row->num, ShowItemUIType::signIn, slot);
        if (row->IsBonus()) {
            data.fxLayer = ToText(kRaisedCellLayer);
            txt_days.at(bonuses)->SetText(ToText(row->additional));
            // The increment belongs to the last use of the counter, after the slot and the label
            // were read with it.
            downItems.at(bonuses++)->InitItemData(data, id);
        } else {
            up.at(days++)->InitItemData(data, id);
        }
    }
    HideFrom(up, days);
    HideFrom(downItems, bonuses);
}

void SigninDialog::ShowValueFund() const {
    const ValueFundData& fund = *Account().valueFundData;
    Log::Info("超值基金数量   :" + ToText(fund.RowCount()));
    valuePlane.Show(fund, fund.LogInDaysNum(), [](int id) { return Localised(text::kValueFundDay, id); });
}

void SigninDialog::ShowGrowthFund() const {
    const GrowUpFundData& fund = *Account().growUpFundData;
    Log::Info("成长基金数量   :" + ToText(fund.RowCount()));
    // Must not capture, as Show takes a plain function pointer; the level comes from the row's own
    // table entry.
    growUpPlane.Show(fund, Account().UserLevel(), [](int id) {
        return Localised(text::kGrowthFundLevel, ContentHelp::FindDicGrowUpPropInfoContent(id)->unlockLevel);
    });
}

void SigninDialog::SetScrolling(bool on) {
    for (const Ref<ScrollView>& list : {scrollRect, valuePlane.scrollRect, growUpPlane.scrollRect})
        list->SetEnabled(on);
}

void SigninDialog::OnBtnClick(Ref<Button> button) {
    PlayClick();
    if (button == _closeBtn) UIManager::CloseUIWindow("SigninWindow");
    // The buy button changes at the next refill, when Show reads IsUnlock again.
    if (button == valuePlane.btn_Buy) SDKManager::PayMgr->Pay(GameConfig::ChaoZhiJiJin);
    if (button == growUpPlane.btn_Buy) SDKManager::PayMgr->Pay(GameConfig::ChengZhangJiJin);
}

void SigninDialog::OnClickSigninItem(int id) {
    const Shared<EateryPropInfo> row = ContentHelp::FindDicEateryPropInfoContent(id);
    // Bonus id 1002 gives index 1 and day id 7 gives index 6; the same index serves the cell and
    // the slot.
    const int index = row->IsBonus() ? id - EateryPropInfo::kFirstBonusId : id - 1;
    MarkClaimed((row->IsBonus() ? downItems : up).at(index));
    Account().signinData->SetAward(index, !row->IsBonus());
    Grant(row->type, row->dropType, row->num);
    // Has to follow SetAward, which raises the count.
    _signinNumText->SetText(ToText(Account().signinData->SigninCount()));
    EventCenter::Broadcast(MyEventType::SigninEvent, id);
}

void SigninDialog::OnClickValueItem(int id) { valuePlane.Claim(*Account().valueFundData, id); }

void SigninDialog::OnClickGrowUpItem(int id) { growUpPlane.Claim(*Account().growUpFundData, id); }

}  // namespace game
