/*
 * Draws the parts that worn slots and bag cells have in common, and owns the running quality
 * effect. A derived cell first chooses between the filled and the empty look, then has the
 * pictures drawn, then the glow. The glow is held in one member, which has to be released before
 * it is replaced or the cell goes away.
 */
#include "equipment/screen/equip_cell.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "equipment/screen/equip_display.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "progression/red_points/red_point_manager.h"
#include "ui/effects/ui_effect_manager.h"

namespace game {

void EquipCell::DescribeCell(Fields& fields) {
    fields("_equipType", _equipType);
    fields("id", id);
    fields("_equipIcon", _equipIcon);
    fields("_noEquipIcon", _noEquipIcon);
    fields("_equipLvText", _equipLvText);
    fields("_juText", _juText);
    fields("_juIcon", _juIcon);
    fields("_equipBgImage", _equipBgImage);
    fields("_equipIconImage", _equipIconImage);
    fields("_equipNullIcon", _equipNullIcon);
    fields("_upgradeIcon", _upgradeIcon);
}

void EquipCell::ShowFilled(bool filled) {
    _equipIcon->SetActive(filled);
    _noEquipIcon->SetActive(!filled);
}

// Needs an item, since its tier is read directly. The tier badge is switched on again here because
// a bag cell that last showed a prop has hidden it.
void EquipCell::ShowPictures(const Shared<EquipInfos>& item) {
    equipUI = EquipTools::GetEquipUIAsset(item);
    _equipBgImage->SetSprite(equipUI.bg);
    _equipIconImage->SetSprite(equipUI.icon);
    _juIcon->Object()->SetActive(true);
    _juIcon->SetSprite(equipUI.juBg);
    _juText->SetText(Localised(text::kTier, item->jurisdiction));
}

// Ends the previous effect first; otherwise a redraw would overwrite the only handle this cell has
// to it.
void EquipCell::ShowGlow(const Shared<EquipInfos>& item, int layer, float scale, const std::string& layerSuffix) {
    ReleaseGlow();
    uIFX_Equip = EquipTools::GetGradeUIFX(item, layer, _equipBgImage->Object(), scale, layerSuffix);
}

void EquipCell::ReleaseGlow() {
    // The member is emptied before `OnComplete` runs, so releasing again, or with no glow, does
    // nothing.
    if (uIFX_Equip) std::exchange(uIFX_Equip, nullptr)->OnComplete();
}

void EquipCell::AcknowledgeTap() const {
    PlayClick();
    // The point's name ends in the enumerator's name, so renaming an `AllEquipType` value changes
    // which dot is switched off.
    RedPointManager::Instance().UnActivePoint("Equip.Use." + EnumName(_equipType));
}

}  // namespace game
