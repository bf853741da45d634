/*
 * Shows one jewel socket of the item selected in IntensifyUIWindow and handles its two clicks.
 * Init stores the slot number and draws the locked, empty or filled state; the callbacks rely on
 * what it stored, so it has to run first. A click on an empty socket opens
 * IncludeEquipSelectWindow, while the remove button moves the jewel from the list of used
 * equipment back to the bag.
 */
#include "equipment/jewels/include_select_item.h"

#include "engine/render/texture.h"
#include "engine/widgets/text.h"
#include "equipment/enhance/intensify_knapsack.h"
#include "equipment/enhance/intensify_ui_window.h"
#include "equipment/jewels/include_equip_select_window.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "equipment/model/include_mgr.h"
#include "equipment/model/list_search.h"
#include "equipment/screen/equip_texts.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "playerdata/cells/settle_accounts_item.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(IncludeSelectItem);

using namespace EquipDisplay;

namespace {

constexpr int kEffectLayer = 1;

void TakeOut(const EquipUseInfo& shown) {
    EquipManager& manager = EquipManager::Instance();
    // Matches the jewel's id, the host kind and the slot instead of comparing pointers, so the
    // saved entry is found even when `shown` is another object. Without a match nothing changes.
    const Shared<EquipUseInfo> socket =
        EquipTools::FirstWhere(manager.contentSave->useEquip, [&shown](const auto& entry) {
            return entry->equipInfos->id == shown.equipInfos->id &&
                   entry->equipTypeIncludeWhere == shown.equipTypeIncludeWhere && entry->iSlot == shown.iSlot;
        });
    if (!socket) return;
    manager.SaveOnceAfter([&] {
        // A reference into `socket`, which keeps the entry alive after its removal from `useEquip`
        // below.
        const Shared<EquipInfos>& jewel = socket->equipInfos;
        const Shared<EquipTypeInfo> jewels = manager.GetEquipTypeInfo(AllEquipType::Jewel);
        jewels->GetBaseSubclass(jewel->subclassType, AllEquipType::Jewel)->AddEquipInfo(jewel);
        RemoveFirst(manager.contentSave->useEquip, socket);
        // Announced only after both moves: EquipManager::OnChangeEquip recomputes the totals and
        // the dots, and has to find the jewel in the bag and its socket empty.
        manager.changeEquip(jewel);
        manager.SetEquipSave();
    });
}

}  // namespace

void IncludeSelectItem::Describe(Fields& fields) {
    fields("settleAccountsItem", settleAccountsItem);
    fields("objAdd", objAdd);
    fields("spriteAdd", spriteAdd);
    fields("textEquipProperty", textEquipProperty);
    fields("textName", textName);
    fields("textAdd", textAdd);
    fields("objRemove", objRemove);
    fields.Method("OnIncludeItemClickCB", this, &IncludeSelectItem::OnIncludeItemClickCB);
    fields.Method("OnUnincludeClickCB", this, &IncludeSelectItem::OnUnincludeClickCB);
}

// Slots count from 0: with two unlocked, 0 and 1 are open and 2 is locked.
bool IncludeSelectItem::IsLocked() const { return iSlot >= IncludeMgr::Instance().GetUnlockSlot(); }

void IncludeSelectItem::Init(const Shared<EquipUseInfo>& equipUseInfo, int slot) {
    iSlot = slot;
    const bool locked = IsLocked();
    const bool filled = !locked && equipUseInfo;
    objAdd->SetActive(!locked && !filled);
    objRemove->SetActive(filled);
    SetShown(textAdd, !filled);
    SetShown(settleAccountsItem, filled);
    SetShown(textName, filled);
    SetShown(textEquipProperty, filled);
    if (locked) return textAdd->SetText(Localised(text::kSocketOpensAt, IncludeMgr::UnlockLevel.at(slot)));

    curIncludeEquip = equipUseInfo;
    filled ? ShowJewel(equipUseInfo->equipInfos) : textAdd->SetText(Localised(text::kAddJewel));
}

void IncludeSelectItem::ShowJewel(const Shared<EquipInfos>& jewel) {
    settleAccountsItem->Init();
    settleAccountsItem->Show(jewel, false, kEffectLayer);
    textName->SetText(Localised(jewel->name));
    textName->SetColor(EquipTools::GetTxtColor(jewel->quality));
    textEquipProperty->SetText(JewelBonus(jewel));
}

void IncludeSelectItem::OnIncludeItemClickCB() {
    if (IsLocked()) return;
    PlayClick();
    // A filled socket plays the sound but opens nothing; its jewel must be taken out first.
    if (curIncludeEquip) return;
    const AllEquipType host = Object()->GetComponentInParent<IntensifyUIWindow>()->selectEquip;
    // The order matters: the picker reads the slot as value 0 and the item's kind as value 1.
    UIManager::OpenUIWindow<IncludeEquipSelectWindow>({iSlot, host});
}

void IncludeSelectItem::OnUnincludeClickCB() {
    if (IsLocked() || !curIncludeEquip) return;
    PlayClick();
    TakeOut(*curIncludeEquip);
    IntensifyKnapsack::RefreshSockets();
}

}  // namespace game
