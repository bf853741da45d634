/*
 * Creates items and fills in what a jewel takes from its table row. New jewels are filled in by
 * the constructor, while older saved ones are filled in by the first getter that goes through
 * Refilled. That can also change quality and tier, so read such a getter before relying on either.
 */
#include "equipment/model/equip_infos.h"

#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"

namespace game {

namespace {

Shared<EquipTxt> JewelRowOf(int tier, int quality) {
    // The id is put together as text: tier 2 and quality 3 give "1023", hence 1023.
    const int id = ParseInt(Format("10{0}{1}", tier, quality));
    return EquipManager::Instance().equipContent->DicEquipConfig.At(subclass::kJewel).At(id);
}

}  // namespace

EquipInfos::EquipInfos(std::string subclassType, AllEquipType equipType, int quality, int jurisdiction,
                       const EquipLines& items, const std::string& k)
    : subclassType(std::move(subclassType)),
      equipType(equipType),
      level(1),
      quality(quality),
      jurisdiction(jurisdiction),
      quantity(1),
      recoinDataItem(CopyLines(items)) {
    _strUIIconPath = "";
    // The jewel's row may replace quality and tier, so it is read before lines are drawn and the
    // name is looked up.
    if (IsJewel()) Set105Value(k);
    if (items.empty()) EquipTools::SetRecoin(*this);
    // The parameter has been moved from by now, so the name must come from the member.
    name = EquipTools::QualityToInfo(this->subclassType, *this)->name;
}

void EquipInfos::Describe(Fields& fields) {
    fields("name", name);
    fields("id", id);
    fields("subclassType", subclassType);
    fields("equipType", equipType);
    fields("isUse", isUse);
    fields("level", level);
    fields("starLevel", starLevel);
    fields("quality", quality);
    fields("jurisdiction", jurisdiction);
    fields("quantity", quantity);
    fields("recoinDataItem", recoinDataItem);
    fields("powerValue", powerValue);
    fields("_strSwear", _strSwear);
    fields("_strUIIconPath", _strUIIconPath);
    fields("_strConfigIndex", _strConfigIndex);
    fields("_strNextConfigIndex", _strNextConfigIndex);
    fields("_strModelName", _strModelName);
    fields("fBaoJi", fBaoJi);
    fields("fXiXue", fXiXue);
    fields("fDuoShan", fDuoShan);
}

// For a kind numbered 4, this looks for "4" in a text like "1*4".
bool EquipInfos::Fits(AllEquipType host) { return HasText(strSwear(), ToText(static_cast<int>(host))); }

void EquipInfos::Set105Value(std::string k) {
    const Shared<EquipTxt> row =
        k.empty() ? JewelRowOf(jurisdiction, quality) : EquipManager::Instance().GetConfigByIndex(k);
    _strSwear = row->strSwear;
    _strUIIconPath = row->strUIIconPath;
    _strConfigIndex = row->strConfigIndex;
    _strNextConfigIndex = row->strNextLevelConfigIndex;
    // The row decides, so a tier and quality set earlier matter only when `k` is empty.
    jurisdiction = row->iJurisdiction;
    quality = row->iQuality;
    _strModelName = row->strModelName;
    fBaoJi = row->fBaoJi;
    fXiXue = row->fXiXue;
    fDuoShan = row->fDuoShan;
}

const EquipInfos& EquipInfos::Refilled() {
    // An unset icon path marks a jewel that was never filled in. Filling sets it, so the row is
    // read only once.
    if (IsJewel() && !_strUIIconPath) Set105Value(_strConfigIndex);
    return *this;
}

EquipInfos::OptionalText EquipInfos::OptionalText::FromJson(const Json& json) {
    OptionalText text;
    // A null stays unset rather than becoming "", since Refilled tells the two apart.
    if (!json.IsNull()) text = json.AsText();
    return text;
}

void EquipUseInfo::Describe(Fields& fields) {
    fields("allEquipType", allEquipType);
    fields("id", id);
    fields("equipInfos", equipInfos);
    fields("_level", _level);
    fields("star", star);
    fields("iSlot", iSlot);
    fields("equipTypeIncludeWhere", equipTypeIncludeWhere);
}

}  // namespace game
