/*
 * Draws one slot of the jewel combination, opens the details of its jewel, and on the resume click
 * makes CombinationJewelWindow start over, with SetInfo deciding which jewel and icon the clicks
 * act on.
 */
#include "equipment/jewels/jewel_item.h"

#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "equipment/details/choose_equip_pop_up_window.h"
#include "equipment/jewels/combination_jewel_window.h"
#include "foundation/audio/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(JewelItem);

using namespace EquipDisplay;

void JewelItem::Describe(Fields& fields) {
    fields("textNum", textNum);
    fields("imageIcon", imageIcon);
    fields("imageLock", imageLock);
    fields("imageSelect", imageSelect);
    fields("imageBG", imageBG);
    fields("spriteBG", spriteBG);
    fields("spriteDefaultIcon", spriteDefaultIcon);
    fields.Method("OnClickCB", this, &JewelItem::OnClickCB);
    fields.Method("OnResumeClickCB", this, &JewelItem::OnResumeClickCB);
}

void JewelItem::Init(Shared<ItemMgr::ViewInfo> view, EMState state, int num) {
    viewInfo = std::move(view);
    iNum = num;
    // Hides the icon only for a Static slot without a view; SetInfo decides anew by its sprite.
    SetShown(imageIcon, viewInfo || state != EMState::Static);
}

void JewelItem::SetInfo(int q, Shared<Sprite> icon, Shared<EquipInfos> jewel) {
    equipInfos = std::move(jewel);
    SetShown(imageIcon, static_cast<bool>(icon));
    if (icon) imageIcon->SetSprite(icon);
    // Quality 1 takes frame 0. For a quality outside the list the jewel and icon are already set,
    // and the old frame stays.
    if (q < 1 || q > Count(spriteBG)) return Log::Error(Format("品质越界:{0}", q));
    imageBG->SetSprite(spriteBG.at(q - 1));
}

void JewelItem::OnClickCB() {
    PlayClick();
    if (!equipInfos) return;
    UIManager::OpenUIWindow<ChooseEquipPopUpWindow>({ChooseEquipDialog::kEquip, equipInfos, nullptr, false});
}

void JewelItem::OnResumeClickCB() {
    PlayClick();
    const Ref<CombinationJewelWindow> window = UIManager::GetUI<CombinationJewelWindow>();
    // A hidden icon means an empty slot, so there is nothing to drop. While `bIsCombining` holds,
    // reopening would reset the choice in the middle of the merge.
    if (imageIcon->Object()->IsActiveSelf() && window && !window->bIsCombining) window->OnOpen();
}

}  // namespace game
