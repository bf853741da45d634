/*
 * Draws one worn slot and keeps its upgrade mark in step with the account. `UpdateData` looks up
 * what the slot holds, draws it and subscribes to gold, gem and level changes, which then refresh
 * only the mark. A tap either opens the item's details or hands the slot to the enhance screen,
 * depending on which handler the screen has wired up.
 */
#include "equipment/screen/equip_item.h"

#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "equipment/details/choose_equip_window.h"
#include "equipment/enhance/intensify_ui_window.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/events/event_center.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/unlocks/unlock_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(EquipItem);

namespace {

constexpr const char* kSilhouette = "UIAssets/Equips/Role/New/hero_icon_{0}.png";
constexpr int kLastMarkedStar = 9;

// `UpdateData` runs again on each redraw, so the old subscription is removed first. Without that,
// one event would call the cell once for every redraw so far.
template <class... Payload>
void ListenOnlyOnce(MyEventType event, EquipItem* cell, void (EquipItem::*method)(Payload...)) {
    EventCenter::Removelistener(event, cell, method);
    EventCenter::Addlistener(event, cell, method);
}

}  // namespace

void EquipItem::Describe(Fields& fields) {
    DescribeCell(fields);
    fields("selectionEffect", selectionEffect);
    fields.Method("OnClickEquipBtn", this, &EquipItem::OnClickEquipBtn);
    fields.Method("OnClickIntensifyShow", this, &EquipItem::OnClickIntensifyShow);
}

// The payload only makes the signature fit: the three events carry different arguments, and the
// direct call carries none. The values are ignored because `CanBeImproved` reads the account
// itself. The mark is left alone before the first draw, for an empty slot and in cells without an
// icon.
template <class... Payload>
void EquipItem::UpdateUpgradeIcon(Payload...) {
    if (isUpgrade && useInfo && _upgradeIcon) _upgradeIcon->SetActive(CanBeImproved());
}

void EquipItem::UpdateData(int layer) {
    isUpgrade = true;
    useInfo = EquipTools::GetEquipUse(_equipType, id);
    ShowFilled(static_cast<bool>(useInfo));
    if (!useInfo) {
        // An empty slot shows the outline for its kind, picked by the number of `_equipType`, and
        // the rest of the drawing is skipped.
        return _equipNullIcon->SetSprite(ResMgr::LoadAsset<Sprite>(Format(kSilhouette, static_cast<int>(_equipType))));
    }
    ShowPictures(useInfo->equipInfos);
    _equipLvText->SetText(Format("Lv.{0}", useInfo->level()));
    FollowAccount();
    UpdateUpgradeIcon();
    ShowGlow(useInfo->equipInfos, layer, 1);
}

void EquipItem::FollowAccount() {
    ListenOnlyOnce(MyEventType::UserMoney, this, &EquipItem::UpdateUpgradeIcon<std::int64_t, bool>);
    ListenOnlyOnce(MyEventType::UserGem, this, &EquipItem::UpdateUpgradeIcon<int, bool>);
    ListenOnlyOnce(MyEventType::UserLevel, this, &EquipItem::UpdateUpgradeIcon<int>);
}

// True if either a level or a star is within reach. A level needs the gold for one step and a slot
// level below the account's: at 30 with account level 30, gold alone doesn't help and the star
// decides. A star needs the gems, the unlocked feature and at most 9 stars, so a slot at 9 can be
// marked and one at 10 can't. The slot must be filled, as it is read without a check.
bool EquipItem::CanBeImproved() const {
    const Shared<EquipUseInfo> slot = EquipTools::GetEquipUse(_equipType);
    const bool hasGold = Account().UserMoney() >= EquipTools::GetUpgradeLevel(slot->equipInfos, 1);
    if (hasGold && slot->level() < Account().UserLevel()) return true;
    if (Account().UserGem() < EquipTools::GetUpgradeStar(slot->equipInfos)) return false;
    return slot->Star() <= kLastMarkedStar && UnlockManager::Instance().GetIsUnlock(unlock::kStars);
}

void EquipItem::ShowEffect(bool shown) {
    // The highlight is optional, and `IsHighlighted` reports false for a cell without one.
    if (selectionEffect) selectionEffect->SetActive(shown);
}

void EquipItem::OnClickEquipBtn() {
    if (!useInfo) return;
    AcknowledgeTap();
    // The final true goes with a worn item; a bag cell passes false to the same window.
    UIManager::OpenUIWindow<ChooseEquipWindow>({ChooseEquipDialog::kEquip, nullptr, useInfo, true});
}

void EquipItem::OnClickIntensifyShow() {
    if (!useInfo) return;
    Log::Info(Format("点击强化界面装备栏{0}{1}", Object()->Name(), useInfo->allEquipType));
    IntensifyUIWindow::Send({IntensifyUIWindow::kSelectionItem, IntensifyUIWindow::kCurrentTab, useInfo});
}

}  // namespace game
