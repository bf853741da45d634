/*
 * Runs the equipment page: it finds its widgets, draws the worn slots and sends taps to the
 * feature windows. `Awake` binds the widgets and sets up the bag's tabs, after which each enabling
 * goes through `AfterShow` to redraw slots and bag. The bag's cells read `isEquipShow` through the
 * static instance to learn which screen they serve. Power arrives once by a direct call and from
 * then on by event.
 */
#include "equipment/screen/equip_dialog.h"

#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/screen/equip_display.h"
#include "equipment/screen/equip_item.h"
#include "equipment/screen/knapsack.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "playerdata/rewards/item_manager.h"
#include "progression/fashion/fashion_display.h"
#include "progression/previews/model_rot.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/unlocks/unlock_manager.h"
#include "ui/lists/ui_loop_list.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(EquipDialog);

using namespace EquipDisplay;

namespace {

constexpr int kSlotEffectLayer = 1;

// Expects two pictures, the locked one at 0 and the open one at 1; `at` throws if the list is
// shorter.
void ShowFeatureIcon(Ref<Button> button, const std::vector<Shared<Sprite>>& icons, const char* key) {
    button->TargetGraphic().As<Image>()->SetSprite(icons.at(UnlockManager::Instance().GetIsUnlock(key) ? 1 : 0));
}

// A locked feature shows its hint instead of its window, so the buttons stay tappable while
// locked.
void OpenFeature(const char* key, const char* window) {
    const UnlockManager& unlocks = UnlockManager::Instance();
    if (!unlocks.GetIsUnlock(key)) return unlocks.ShowLockTip(key);
    UIManager::OpenUIWindow(window);
}

}  // namespace

void EquipDialog::Describe(Fields& fields) {
    fields("hecheng", hecheng);
    fields("modelRot", modelRot);
    fields("hechengIcon", hechengIcon);
    fields("fenjieIcon", fenjieIcon);
    fields("juexiongIcon", juexiongIcon);
    fields("shizhuangIcon", shizhuangIcon);
    fields.Method("OnHeChengClickCB", this, &EquipDialog::OnHeChengClickCB);
}

// Binds everything that `AfterShow` uses, since that runs on enabling, right after this. The info
// button must be found before the power text, which is looked up beneath it.
void EquipDialog::Awake() {
    instance = this;
    ItemManager::Instance().SetPanelTitle(nullptr);
    knapsack = Object()->At<Knapsack>("BackGround/Area/ContentDown");
    _modelShow = Object()->At<RawImage>("BackGround/Area/ContentUp/ModelShow");
    closeBtn = BindButton(this, "BackGround/Area/CloseButton");
    BaseInfoBtn = BindButton(this, "BackGround/Area/ContentUp/Mask/mian/InfoBtn");
    fenjieBtn = BindButton(this, "BackGround/Area/fenjieBtn");
    fashionBtn = BindButton(this, "BackGround/Area/fashionBtn");
    yinengBtn = BindButton(this, "BackGround/Area/yinengBtn");
    powerText = BaseInfoBtn->Object()->At<Text>("fightingText");
    CollectSlots();
    EventCenter::Addlistener(MyEventType::UserPowerChange, this, &EquipDialog::SetPower);
    SetPower(EquipManager::Instance().AllPower());
    // Creates the tabs and sets the bag's first `id`, which `UpdateBtn` later passes back in.
    // Without it there would be no tab to select.
    knapsack->Init();
}

// Takes the columns in turn, so the order is right 0, left 0, right 1, left 1 and so on. The right
// column sets the number of rows; the left one needs at least as many children, each with an
// `EquipItem`.
void EquipDialog::CollectSlots() {
    const Ref<SceneObject> right = Object()->At("BackGround/Area/ContentUp/RButtons");
    const Ref<SceneObject> left = Object()->At("BackGround/Area/ContentUp/LButtons");
    for (int row = 0; row < right->ChildCount(); ++row) {
        equipItems.push_back(right->Child(row)->GetComponent<EquipItem>());
        equipItems.push_back(left->Child(row)->GetComponent<EquipItem>());
    }
}

void EquipDialog::Start() {
    FashionDisplay::ShowHero(_modelShow, modelRot);
    ShowFeatureIcon(hecheng, hechengIcon, unlock::kCombineJewels);
    ShowFeatureIcon(fenjieBtn, fenjieIcon, unlock::kDecompose);
    ShowFeatureIcon(yinengBtn, juexiongIcon, unlock::kAbilityRealm);
    ShowFeatureIcon(fashionBtn, shizhuangIcon, unlock::kFashion);
}

void EquipDialog::AfterShow() {
    // Set before the bag is built: a cell that draws equipment while this is false takes the
    // decompose screen's look and tap.
    isEquipShow = true;
    RedPointManager::Instance().UnActivePoint(RedPointPath::Equip);
    for (const Ref<EquipItem>& slot : equipItems) slot->UpdateData(kSlotEffectLayer);
    UpdateBtn();
    Layouts::RebuildNow(Object());
}

// Selects the current tab once more. This goes round the tab's own tap handler, which ignores a
// tab that is already selected, and so the list is collected again from the player's items.
void EquipDialog::UpdateBtn() { knapsack->UpdateBtnUI(knapsack->id); }

// The list of entries stays as it was, so items gained or lost since the last build don't show up
// through this call.
void EquipDialog::UpdateLoopListShow() { knapsack->uiloopList->UpdateDataItem(); }

void EquipDialog::SetPower(float power) { powerText->SetText(ToText(RoundToInt(power))); }

void EquipDialog::OnBtnClick(Ref<Button> btn) {
    PlayClick();
    if (btn == BaseInfoBtn) UIManager::OpenUIWindow("RoleDataUIWindow");
    if (btn == fenjieBtn) OpenFeature(unlock::kDecompose, "ResolveUIWindow");
    if (btn == yinengBtn) OpenFeature(unlock::kAbilityRealm, "BizarrerieAbilityUIWindow");
    if (btn == fashionBtn) OpenFeature(unlock::kFashion, "FashionWindow");
}

// Reached through the method name registered in `Describe`, not through `OnBtnClick` as the
// buttons bound in `Awake` are.
void EquipDialog::OnHeChengClickCB() {
    PlayClick();
    OpenFeature(unlock::kCombineJewels, "CombinationJewelWindow");
}

}  // namespace game
