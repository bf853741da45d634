/*
 * Pairs the field names of the equipment's assets with the members that hold them.
 * EquipContent::LoadData then takes the attribute table from EquipAsset and the item tables from
 * its keyed list.
 */
#include "equipment/model/equip_asset.h"

namespace game {

REGISTER_ASSET(EquipRandomRangeAeest);
REGISTER_ASSET(EquipAsset);

void RangeInfo::Describe(Fields& fields) {
    fields("odds", odds);
    fields("minPercent", minPercent);
    fields("maxPercent", maxPercent);
}

void EquipRandomRangeAeest::Describe(Fields& fields) { fields("ranges", ranges); }

void TextAssetInfo::Describe(Fields& fields) {
    fields("key", key);
    fields("textAsset", textAsset);
}

void EquipAsset::Describe(Fields& fields) {
    fields("dataItemText", dataItemText);
    fields("equipRandomRangeAeest", equipRandomRangeAeest);
    fields("textAssetInfos", textAssetInfos);
}

}  // namespace game
