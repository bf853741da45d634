/*
 * Grants the rewards for gained account levels and shows them in a popup. The window's `OnOpen`
 * passes its arguments to the dialog's `AfterShow`, which turns the number of levels into two
 * rewards, and `StartShowContents` both draws and grants them. The back button is hidden meanwhile
 * and returns in `PlayComplete`, which the window calls from `AfterEnter`. By the time the button
 * can be pressed the rewards are granted, so closing pays nothing more.
 */
#include "progression/level_up/user_xp_level_award_window.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_tools.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr int kDiamondsPerLevel = 10;
constexpr int kTalentEnergyPerLevel = 100;

// The count travels as text in `NumOrLevel`, and `StartShowContents` parses it back into a number
// for the grant.
PropData Reward(const char* code, int count) {
    return {.itemsType = ItemType::Prop, .itemName = code, .NumOrLevel = ToText(count), .levelOrNum_txt = "x"};
}

}  // namespace

REGISTER_COMPONENT(UserXpLevelAwardDialog);
REGISTER_COMPONENT(UserXpLevelAwardWindow);

void UserXpLevelAwardWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("dialog", dialog);
}

void UserXpLevelAwardDialog::Awake() {
    contentTrf = Object()->At("Content/ScrollView/Viewport/Content");
    itemPre = contentTrf->At("PropItem_New");
    itemPre->SetActive(false);
    _xpLvTxt = Object()->At<Text>("xpIcon/xpText");
    backBtn = Object()->At<Button>("BackGround/backBtn");
    backBtn->onClick += {this, [this] { OnBtnClick(backBtn); }};
}

void UserXpLevelAwardDialog::AfterShow(const Args& pars) {
    const int levels = pars.Get<int>(0);
    backBtn->Object()->SetActive(false);
    // Three levels gained at once make 30 diamonds and 300 talent energy, in one entry each.
    StartShowContents({Reward(ItemTools::ZuanShi, kDiamondsPerLevel * levels),
                       Reward(ItemTools::TianFu, kTalentEnergyPerLevel * levels)},
                      nullptr);
    _xpLvTxt->SetText(ToText(Account().UserLevel()));
}

void UserXpLevelAwardDialog::StartShowContents(const std::vector<PropData>& infos, Action<> onClosed) {
    callBack = onClosed;
    for (int i = 0; i < Count(infos); ++i) {
        // Cells are kept between calls: a new one is made only when the list outgrows them, and
        // the loop at the end hides the surplus.
        if (i == Count(propItems)) propItems.push_back(CreateItems());
        const PropData& info = infos.at(i);
        propItems.at(i)->InitItemData(info);
        ItemTools::AddAward(info.itemsType, info.itemName, ParseInt(info.NumOrLevel),
                            EnumName(DiamondFrom::UserLevelUpgrade), false);
    }
    for (int i = Count(infos); i < Count(propItems); ++i) propItems.at(i)->Object()->SetActive(false);
}

Ref<PropItem_New> UserXpLevelAwardDialog::CreateItems() const {
    const Ref<SceneObject> cell = Instantiate(itemPre, contentTrf);
    cell->SetLocalPosition({});
    cell->SetLocalScale(Vec3(1));
    return cell->GetComponent<PropItem_New>();
}

void UserXpLevelAwardDialog::PlayComplete() { backBtn->Object()->SetActive(true); }

void UserXpLevelAwardDialog::OnBtnClick(Ref<Button> btn) {
    if (btn != backBtn) return;
    PlayClick();
    callBack();
    UIManager::CloseUIWindow<UserXpLevelAwardWindow>();
}

}  // namespace game
