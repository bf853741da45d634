/*
 * Lets the player add potions to an awakening attempt and shows the chance that results. `OnOpen`
 * takes the price from its arguments and the potions from the bag, and the buttons change the
 * count through `SetSelectionNumber`, which keeps count and chance in step. The attempt itself is
 * made by `BizarrerieAbilityDialog`, which must exist while this window is in use.
 */
#include "progression/abilities/awaken_ui_window.h"

#include "engine/widgets/text.h"
#include "equipment/screen/equip_dialog.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/abilities/bizarrerie_ability_dialog.h"
#include "progression/abilities/realm_texts.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr int kPercentPerPotion = 5;

int BaseChance() { return BizarrerieAbilityDialog::Instance()->CurrentJiLv(); }

// Rounds down, so the chance never passes 100 by a potion: from 62%, (100 - 62) / 5 = 7 potions
// give 97%.
int MostUsefulPotions() { return (100 - BaseChance()) / kPercentPerPotion; }

void ShowTip(int key) { EventCenter::Broadcast(MyEventType::ShowGameTips, Localised(key)); }

}  // namespace

REGISTER_COMPONENT(AwakenUIWindow);

void AwakenUIWindow::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("items_new", items_new);
    fields("txt_num", txt_num);
    fields("txt_price", txt_price);
    fields("txt_JiLv", txt_JiLv);
    fields.Method("OnClickRight", this, &AwakenUIWindow::OnClickRight);
    fields.Method("OnClickLeft", this, &AwakenUIWindow::OnClickLeft);
    fields.Method("OnClickMax", this, &AwakenUIWindow::OnClickMax);
    fields.Method("OnClickAwaken", this, &AwakenUIWindow::OnClickAwaken);
}

void AwakenUIWindow::OnOpen(const Args& obj) {
    txt_price->SetText(ToText(obj.Get<int>(0)));
    SetSelectionNumber(0);
    m_yaoji4 = Props().GetInfo(ItemTools::YaoJi4);
    ItemTools::SetAwardItemValue(items_new, ItemType::Prop, ItemTools::YaoJi4, m_yaoji4 ? m_yaoji4->Number : 0, true);
}

void AwakenUIWindow::SetSelectionNumber(int potions) {
    m_selectionNumber = potions;
    txt_num->SetText(ToText(potions));
    txt_JiLv->SetText(Format("{0}%", BaseChance() + kPercentPerPotion * potions));
}

void AwakenUIWindow::OnClickRight() {
    if (!m_yaoji4) return ShowTip(text::kNoAwakeningPotions);
    if (m_selectionNumber >= MostUsefulPotions()) return ShowTip(text::kChanceIsFull);
    // With every potion in the bag selected, the click does nothing and shows no tip.
    if (m_selectionNumber < m_yaoji4->Number) SetSelectionNumber(m_selectionNumber + 1);
}

void AwakenUIWindow::OnClickLeft() {
    if (m_selectionNumber > 0) SetSelectionNumber(m_selectionNumber - 1);
}

void AwakenUIWindow::OnClickMax() {
    if (!m_yaoji4) return ShowTip(text::kNoAwakeningPotions);
    // From 60%, 8 potions would help; with 3 in the bag, 3 are selected.
    SetSelectionNumber(std::min(MostUsefulPotions(), m_yaoji4->Number));
}

void AwakenUIWindow::OnClickAwaken() {
    // False means that the stones were not paid, so the window stays open and the potions are
    // kept. A failed roll still returns true and costs the potions.
    if (!BizarrerieAbilityDialog::Instance()->OnClickAwakeningBtn(kPercentPerPotion * m_selectionNumber)) return;
    UIManager::CloseUIWindow(this);
    // `m_yaoji4` may be null here, but only with nothing selected.
    if (m_selectionNumber <= 0) return;
    Props().UseProp(m_yaoji4, m_selectionNumber);
    if (const Ref<EquipDialog> gear = EquipDialog::Instance()) gear->UpdateBtn();
}

}  // namespace game
