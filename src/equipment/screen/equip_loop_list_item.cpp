/*
 * Draws one bag entry and answers its tap, in one of three forms: a prop, an item on the equipment
 * page, or an item on the decompose screen. `UpdateDataItem` picks the form each time the list
 * hands the cell an entry, and the tap handler follows that choice. Cells are reused, so whatever
 * one form switches on or off has to be set again before another is drawn.
 */
#include "equipment/screen/equip_loop_list_item.h"

#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "equipment/decompose/resolve_dialog.h"
#include "equipment/details/choose_equip_window.h"
#include "equipment/screen/equip_dialog.h"
#include "equipment/screen/equip_display.h"
#include "foundation/assets/res_mgr.h"
#include "playerdata/props/prop_info.h"
#include "playerdata/rewards/item_tools.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(EquipLoopListItem);

using EquipDisplay::SetShown;

namespace {

// The variants of the quality effect for a cell on the equipment page and for one on the decompose
// screen.
constexpr int kPageLayer = 0;
constexpr int kWindowLayer = 2;

// Values the item alone, without the jewels in its slot. Both sides of the comparison below use
// it, so the jewels can't tip the result.
int PowerOf(const Shared<EquipInfos>& item) {
    return EquipTools::GetPowerValue(EquipTools::EquipDataItem(item, false, false), true, true);
}

}  // namespace

void EquipLoopListItem::Describe(Fields& fields) {
    DescribeCell(fields);
    fields("selectionTrf", selectionTrf);
    fields.Method("OnClickEquipBtn", this, &EquipLoopListItem::OnClickEquipBtn);
}

void EquipLoopListItem::Recycle() {
    UIComponet::Recycle();
    SetVisble(false);  // The pool leaves it showing if its screen is hidden.
}

void EquipLoopListItem::UpdateDataItem(const Any& data) {
    infos = data.Get<Shared<SelectionEquipInfos>>();
    equipInfos = infos->info;
    propInfo = infos->propInfo;
    // The common reset: a reused cell may still show the tick, arrow or text of its last entry.
    // Each form below then switches on only what it needs.
    ShowFilled(true);
    selectionTrf->SetActive(false);
    _upgradeIcon->SetActive(false);
    SetShown(_equipLvText, false);
    if (!infos->isEquip) return ShowProp();

    const Ref<EquipDialog> page = EquipDialog::Instance();
    // Decided at draw time and kept for the tap. Without an equipment page, or with its flag off,
    // the cell serves the decompose screen.
    isResolveDialog = !page || !page->isEquipShow;
    isResolveDialog ? ResolveUpdateData() : ShowEquip();
}

void EquipLoopListItem::ShowEquip() {
    ShowPictures(equipInfos);
    // It is shown and compared as it would be in its slot.
    useInfo = EquipTools::GetEquipUse(equipInfos->equipType);
    // Writes into the shared item itself, so other holders of it see the slot's star and level
    // too. With an empty slot the item keeps the values it has.
    if (useInfo) {
        equipInfos->starLevel = useInfo->Star();
        equipInfos->level = useInfo->level();
    }
    ShowGlow(equipInfos, kPageLayer, Object()->LocalScale().x, "_sceneui");
    _upgradeIcon->SetActive(BeatsWhatIsWorn());
    // Only jewels get a text here: the bag merges equal ones into one entry, and `iNum` says how
    // many it stands for.
    if (equipInfos->IsJewel()) ShowLevelText(Format("x{0}", infos->iNum));
}

// Jewels and items the player can't use yet never get the arrow. Otherwise an empty slot is beaten
// by anything, and a filled one only by strictly more power: against 500, 501 gets the arrow and
// 500 doesn't.
bool EquipLoopListItem::BeatsWhatIsWorn() const {
    if (equipInfos->IsJewel() || !EquipTools::IsMayUse(equipInfos)) return false;
    return !useInfo || PowerOf(equipInfos) > PowerOf(useInfo->equipInfos);
}

void EquipLoopListItem::ResolveUpdateData() {
    selectionEquip = infos;
    ShowPictures(equipInfos);
    ShowLevelText(Format("Lv.{0}", EquipTools::GetNeededLevel(equipInfos->jurisdiction)));
    // Taken from the entry, not from the cell, whose own flag may belong to the item it showed
    // before.
    isSelection = infos->isSelection;
    selectionTrf->SetActive(isSelection);
    ShowGlow(equipInfos, kWindowLayer, Object()->LocalScale().x);
}

// A prop has no quality effect and no tier, so the glow and badge left by an earlier item must go.
// `ShowPictures` brings the badge back for the next item.
void EquipLoopListItem::ShowProp() {
    ReleaseGlow();
    ShowLevelText(ToText(propInfo->Number));
    const std::string& type = propInfo->propType;
    _equipBgImage->SetSprite(ResMgr::LoadAsset<Sprite>(ItemTools::GetItemBG_Path(ItemType::Prop, type)));
    _equipIconImage->SetSprite(ResMgr::LoadAsset<Sprite>(ItemTools::GetItemIcon_Path(ItemType::Prop, type)));
    SetShown(_juIcon, false);
}

void EquipLoopListItem::ShowLevelText(std::string text) {
    SetShown(_equipLvText, true);
    _equipLvText->SetText(std::move(text));
}

// Tests for a prop first, because `isResolveDialog` isn't updated when a prop is drawn and may
// date from an earlier entry.
void EquipLoopListItem::OnClickEquipBtn() {
    AcknowledgeTap();
    if (!infos->isEquip) {
        UIManager::OpenUIWindow<ChooseEquipWindow>({ChooseEquipDialog::kProp, propInfo, false});
    } else if (isResolveDialog) {
        ToggleSelection();
    } else {
        OpenDetails();
    }
}

// Flips the cell's own flag and reports the entry with its new state to the decompose screen. The
// entry's `isSelection`, from which a redraw takes the tick, isn't written here.
void EquipLoopListItem::ToggleSelection() {
    isSelection = !isSelection;
    ResolveDialog::Instance()->ResolveSelectionEquips(selectionEquip, isSelection);
    selectionTrf->SetActive(isSelection);
}

void EquipLoopListItem::OpenDetails() {
    const Shared<EquipUseInfo> worn = EquipTools::GetEquipUse(equipInfos->equipType);
    // Looks the slot up again, as it may have changed since the cell was drawn. Unlike in
    // `ShowEquip`, an empty slot sets the stars to 0 here.
    equipInfos->starLevel = worn ? worn->Star() : 0;
    UIManager::OpenUIWindow<ChooseEquipWindow>({ChooseEquipDialog::kEquip, equipInfos, worn, false});
}

}  // namespace game
