/*
 * Shows the cells that ItemManager holds for the waiting rewards, and sizes their container to the
 * number of them. Opening the window calls Show; the back button runs the caller's action and
 * closes the window, and closing clears the rewards in ItemManager. Two helpers, apart from that
 * path, map currency icons to effects and merge equal reward lines.
 */
#include "screens/rewards/award_window.h"

#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "screens/rewards/award_info.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr int kCellsInBand = 3;  ///< More than these make the container grow.
constexpr float kBandHeight = 192.15f;

}  // namespace

REGISTER_COMPONENT(AwardDialog);
REGISTER_COMPONENT(AwardWindow);

void AwardWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("awardDialog", awardDialog);
}

void AwardDialog::Awake() {
    backBtn = Object()->At<Button>("BackGround/BackBtn");
    _tipsText = Object()->At<Text>("BackGround/Content/Text");
    contentTrf = Object()->At("BackGround/Content/ScrollView/Viewport/Content");
    sizeFitter = contentTrf->GetComponent<SizeFitter>();
    itemPre = contentTrf->At<PropItem_New>("PropItem_New");
    // The cell already in the container is switched off, so that it does not appear as one more
    // reward.
    itemPre->Object()->SetActive(false);
    backBtn->onClick += {this, [this] { OnBtnClick(backBtn); }};
}

void AwardDialog::Show() {
    ItemManager& rewards = ItemManager::Instance();
    if (!rewards.MayShowIsExist()) return;
    const bool grows = rewards.Show(contentTrf) > kCellsInBand;
    // Three cells switch the fitter off and fix the height at 192.15; four switch it on. It goes
    // off before the height is set, as an enabled fitter would size the container itself.
    sizeFitter->SetEnabled(grows);
    if (!grows) sizeFitter->Rectangle()->SetSizeDelta({0, kBandHeight});
    // The container is centred, so a long list would open at its middle.
    contentTrf->GetComponentInParent<ScrollView>()->SetNormalizedPosition(kVertical, 1);
}

void AwardDialog::AfterHide() { ItemManager::Instance().Clear(); }

void AwardDialog::OnBtnClick(Ref<Button> button) {
    if (button != backBtn) return;
    callBack();
    ItemManager::Instance().Close();
    UIManager::CloseUIWindow<AwardWindow>();
}

void AwardDialog::GetType(const std::string& icon) {
    if (icon == ItemTools::JinBi) tokenTypes.push_back({TokenType::Gold, "FX_UI_xz_jinbi"});
    if (icon == ItemTools::JingYan) tokenTypes.push_back({TokenType::XpSlider, "FX_UI_huode_jingyan"});
    if (icon == ItemTools::ZuanShi) tokenTypes.push_back({TokenType::Diamond, "FX_UI_xz_zuanshi"});
}

void AwardDialog::VerifySame(std::vector<Shared<AwardInfo>>& infos) {
    for (int first = 0; first < Count(infos); ++first) {
        const Shared<AwardInfo> kept = infos.at(first);
        for (int later = first + 1; later < Count(infos);) {
            const Shared<AwardInfo> other = infos.at(later);
            // Both pictures have to match; the name and the item type are not compared, and the
            // first line's are kept.
            if (other->bg == kept->bg && other->icon == kept->icon) {
                kept->value += other->value;
                // The next line moves into this index, so it does not advance: values 5, 3 and 2
                // with the same pictures end as one line of 10.
                RemoveAt(infos, later);
            } else {
                ++later;
            }
        }
    }
}

}  // namespace game
