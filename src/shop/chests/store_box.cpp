/*
 * Runs a chest tile of the store: it shows the price, switches to a free opening when the lobby
 * reports one, and opens the chest on a click. UpdateData or TenBoxData has to come first, because
 * the offer taken there decides the labels, whether Update polls, and what a click pays for. A
 * free click goes straight to Open, while a paid one reaches it as the callback of the offer's
 * payment. The two static draws use none of the tile's state.
 */
#include "shop/chests/store_box.h"

#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "screens/lobby/main_manager.h"
#include "screens/rewards/award_info.h"
#include "shop/chests/open_treasure_ui_window.h"
#include "shop/shop_texts.h"
#include "shop/store/store_config.h"
#include "shop/store/store_dialog.h"
#include "shop/store/store_draws.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(StoreBox);

// The draws

AwardInfo StoreBox::RangeBox1(const Shared<StoreConfig>& row) {
    // The picked index is used for the odds, itemType and prop lists alike, so the three must line
    // up: index 2 takes the third kind and the third name.
    const int entry = StoreDraws::WeightedIndex(row->odds);
    AwardInfo award;
    award.itemType = row->itemType.at(entry);
    award.itemName = row->prop.at(entry);
    award.value = 1;
    if (award.itemType == ItemType::Jewel) {
        EquipManager& equipment = EquipManager::Instance();
        // For a jewel, the name in the row is an index into the equipment table, and the jewel is
        // made from the strConfigIndex found there.
        equipment.AddEquip(ItemTools::MakeJewel(equipment.GetConfigByIndex(award.itemName)->strConfigIndex));
    } else {
        Props().AddProp(award.itemName, 1, "StoreDialogBox");
    }
    return award;
}

Shared<EquipInfos> StoreBox::RangeBox2(const Shared<StoreConfig>& row, int level) {
    const int quality = row->quality.at(StoreDraws::WeightedIndex(row->odds));
    const Shared<EquipInfos> item = EquipTools::ToEquipData(StoreDraws::Subclass(), quality, level);
    EquipManager::Instance().AddEquip(item);
    return item;
}

// Showing

void StoreBox::Describe(Fields& fields) {
    fields("isOrdinaryBox", isOrdinaryBox);
    fields("img_videoIcon", img_videoIcon);
    fields("diaIcon1", diaIcon1);
    fields("txt_btnInfo", txt_btnInfo);
    fields("nameText", nameText);
    fields("timeText", timeText);
    fields.Method("OnClickButton", this, &StoreBox::OnClickButton);
}

void StoreBox::UpdateData() {
    offer = ChestOffer::Now(isOrdinaryBox ? ChestKind::Ordinary : ChestKind::Advanced);
    if (!isOrdinaryBox) nameText->SetText(Localised(text::kAdvancedChest, offer.level));
    ShowCost();
}

void StoreBox::TenBoxData() {
    offer = ChestOffer::Now(ChestKind::Ten);
    nameText->SetText(Localised(text::kAdvancedChest, offer.level) + Localised(text::kTimesTen));
    timeText->SetText(Localised(text::kPassPrice, StoreDialog::GetTenBoxPrice(true)));
    ShowCost();
}

void StoreBox::ShowCost() {
    const std::string free = Localised(text::kFreeChest);
    img_videoIcon->SetActive(!isFree && offer.isVideo);
    diaIcon1->Object()->SetActive(!isFree && !offer.isVideo);
    diaIcon1->SetSprite(offer.CostIcon());
    // A free opening shows the free label alone, without icon or timer. A video offer puts that
    // label in front of the cost text, and any other offer shows the cost text only.
    txt_btnInfo->SetText(isFree ? free : (offer.isVideo ? free : "") + offer.CostText());
    timeText->Object()->SetActive(!isFree);
    Layouts::RebuildNow(txt_btnInfo->Object());
}

void StoreBox::Update() {
    const Ref<MainManager> lobby = MainManager::instance;
    // The ten chests keep their price in timeText, which the countdown would overwrite. Once
    // isFree is set, polling rests until UseFreeOpening clears it.
    if (IsTenBox() || isFree || !lobby) return;
    timeText->SetText(isOrdinaryBox ? lobby->CountDown_box1 : lobby->CountDown_box2);
    isFree = isOrdinaryBox ? lobby->IsFree_Box1() : lobby->IsFree_Box2();
    if (isFree) ShowCost();
}

// Opening

void StoreBox::OnClickButton() {
    PlayClick();
    if (!isFree) return offer.Pay({this, &StoreBox::Open});
    // Before the draw, which saves: else a kill could keep both the item and the free opening.
    UseFreeOpening();
    Open();
}

// The lobby's flag has to be cleared together with isFree: Update polls that flag, and one left
// set would make the chest free again on the next pass.
void StoreBox::UseFreeOpening() {
    const std::int64_t now = TimeStampTimerManager::GetTimeStamp();
    if (isOrdinaryBox) {
        Account().storData->SetStartTime_box1(now);
        MainManager::instance->SetIsFree_Box1(false);
    } else {
        Account().storData->SetStartTime_box2(now);
        MainManager::instance->SetIsFree_Box2(false);
    }
    isFree = false;
}

void StoreBox::Open() {
    UIManager::OpenUIWindow<OpenTreasureUIWindow>(offer.Draw());
    StoreDialog::Instance()->UpdateBox();
}

}  // namespace game
