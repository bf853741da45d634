/*
 * Fills a list with one tab's achievement tiers and switches the achievements' red point to match.
 * A tab click, the claim-all button and the window's refresh event all end in ShowBtn, which
 * fetches the rows anew, so a claim needs no separate update of the list. The window passes its
 * opening, the end of its entry and its closing on to the dialog, which turns scrolling on and off
 * at the last two.
 */
#include "progression/achievements/achievement_window.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/util/method_extend.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/achievements/achievement_item_com.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/achievent_config.h"
#include "progression/red_points/red_point_manager.h"
#include "ui/lists/ui_loop_list.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_system_event.h"

namespace game {

REGISTER_COMPONENT(AchievementDialog);
REGISTER_COMPONENT(AchievementWindow);

namespace {

/// Puts the claimable rows first, the last of them on top, and the claimed ones last. Returns whether any is claimable.
bool Arrange(std::vector<Shared<AchieventConfig>>& rows) {
    const auto progress = [](const Shared<AchieventConfig>& row) {
        return AchievementManager::Instance().achievementData->GetAchievement(AchievementData::CreateId(row));
    };
    // For rows A claimed, B claimable, C open and D claimable, this gives B D A C, with A C as the
    // rest. The next partition turns that into C A, and reversing the front part ends with D B C
    // A. Each row needs an achievement under its id, as the lookup's result is dereferenced at
    // once.
    const auto rest =
        std::ranges::stable_partition(rows, [&](const auto& row) { return progress(row)->IsClaimable(); });
    std::ranges::stable_partition(rest, [&](const auto& row) { return !progress(row)->IsGet(); });
    std::reverse(rows.begin(), rest.begin());
    return rest.begin() != rows.begin();
}

}  // namespace

void AchievementDialog::Awake() {
    _backBtn = Object()->At<Button>("BackGround/BackBtn");
    _allGetBtn = Object()->At<Button>("BackGround/allGetBtn");
    scrollRect = Object()->At<ScrollView>("BackGround/Contents/Content");
    loopList = Object()->At<UILoopList>("BackGround/Contents/Content/Viewport/Content");
    for (const Ref<Button>& button : {_backBtn, _allGetBtn}) {
        button->onClick += {this, [this, button] { OnBtnClick(button); }};
    }
    for (const Ref<SceneObject>& tab : Object()->At("BackGround/Contents/Btns")->Children()) {
        // The id is the tab's place among the children, counted from 0, so their order in the
        // scene decides which type a tab lists.
        const int id = Count(btns);
        btns.push_back(
            {tab->GetComponent<Button>(), tab->At("hide"), tab->GetComponent<Image>(), tab->At<Text>("Text"), id});
        SetListener(btns.back().btn, {this, [this, id] { ShowBtn(id); }});
    }
    AfterHide();
}

void AchievementDialog::ShowBtn(int tab) {
    const AchievementManager& manager = AchievementManager::Instance();
    tempConfigs = manager.GetAchieventConfigs(tab == 0 ? 0 : 1);
    // One claimable row on this tab is enough to light the dot. Without one it goes out only if no
    // tab has anything to claim; otherwise it stays as it was.
    if (Arrange(tempConfigs)) {
        RedPointManager::Instance().SetPoint(RedPointPath::Achievement, true);
    } else if (manager.Claimable().empty()) {
        RedPointManager::Instance().SetPoint(RedPointPath::Achievement, false);
    }
    (tab == 0 ? achieventConfigs : achieventGrowConfigs) = tempConfigs;
    loopList->BIndDataList<AchievementItemCom>(tempConfigs, UIComType::AchieventItem);

    isbool = true;
    index = tab;
    for (const Btns& each : btns) {
        each.hide->SetActive(each.index != tab);
        each.shoeText->Object()->SetActive(each.index == tab);
        each.show->SetEnabled(each.index == tab);
    }
}

void AchievementDialog::PlayComplete() { scrollRect->SetEnabled(true); }

void AchievementDialog::AfterHide() { scrollRect->SetEnabled(false); }

void AchievementDialog::OnBtnClick(Ref<Button> button) {
    PlayClick();
    if (button == _backBtn) UIManager::CloseUIWindow<AchievementWindow>();
    if (button != _allGetBtn) return;
    // Claiming comes first so that the list drawn next shows the chains' new state; the popup with
    // the queued rewards opens last.
    AchievementManager::Instance().GetAll();
    ShowBtn(index);
    ItemTools::ShowPendingAwards();
}

void AchievementWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("achievementDialog", achievementDialog);
}

void AchievementWindow::Awake() {
    UISystemEvent::RegisterEvent("AchievementWindow", UIEvent::OnRefresh, {this, &AchievementWindow::OnRowClaimed});
}

}  // namespace game
