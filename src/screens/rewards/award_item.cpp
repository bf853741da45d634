/*
 * Fills one line of a reward list with the localised name of a dropped item. The two text widgets
 * are looked up by child name in Awake, so that has to run before a drop is loaded.
 */
#include "screens/rewards/award_item.h"

#include "engine/widgets/text.h"
#include "foundation/localisation/language_manager.h"
#include "level/drops/drop_info.h"
#include "screens/lobby/lobby_texts.h"

namespace game {

namespace {

std::string NameOf(DropType type) {
    switch (type) {
        case DropType::HanBao: return Localised(text::kBurger);
        case DropType::EquipGarment: return Localised(text::kDroppedTop);
        case DropType::EquipPants: return Localised(text::kDroppedTrousers);
        case DropType::EquipShoe: return Localised(text::kDroppedShoes);
        case DropType::JinBi: return Localised(text::kDroppedGold);
        // Other drop types leave the name blank.
        default: return {};
    }
}

}  // namespace

REGISTER_COMPONENT(AwardItem);

void AwardItem::Awake() {
    _nameText = Object()->At<Text>("NameText");
    _awardInfoText = Object()->At<Text>("AwardInfoText");
}

void AwardItem::LoadAwardItemInfo(const Shared<DropInfo>& drop) {
    _nameText->SetText(NameOf(drop->Name));
    // Clears whatever text the info widget held before.
    _awardInfoText->SetText("");
}

}  // namespace game
