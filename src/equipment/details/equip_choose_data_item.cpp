/*
 * Builds a titled block of attribute rows for an item's details. InitShow hides the rows of the
 * last use, merges lines that would look alike and fills the block, with the suit's parts ahead of
 * the attributes when it describes a suit. Rows are pooled: NextRow hands out the first inactive
 * one, and filling a row activates it, so a row's active flag is also the mark that it is taken. A
 * block given no lines hides itself.
 */
#include "equipment/details/equip_choose_data_item.h"

#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "equipment/model/equip_tools.h"
#include "equipment/model/list_search.h"
#include "equipment/screen/equip_display.h"
#include "equipment/screen/equip_texts.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/localisation/language_manager.h"

namespace game {

REGISTER_COMPONENT(EquipChooseDataItem);
REGISTER_COMPONENT(EquipChooseDataChunkItem);

using namespace EquipDisplay;

namespace {

constexpr Color kPlain = Color::Hex(0x000000);
constexpr Color kNotMet = Color::Hex(0xC90000);
constexpr Color kSatisfied = Color::Hex(0x006C00);
constexpr const char* kJewelPicture = "UIAssets/IntensifyUIWindow_I/rh_img_1_{0}.png";
constexpr const char* kNoJewelPicture = "UIAssets/Equips/ChooseEquip/hero_img_13.png";

int TitleOf(DataItemType type) {
    switch (type) {
        case DataItemType::RecoinData: return text::kRerollLines;
        case DataItemType::StarData: return text::kStarLines;
        case DataItemType::FuseData: return text::kJewelLines;
        case DataItemType::SuitData: return text::kSuitLines;
        default: return text::kBaseLines;
    }
}

/// Adds each line into the first one that would be shown alike.
EquipLines Merged(const EquipLines& lines) {
    EquipLines merged;
    for (const auto& line : lines) {
        // Two matching lines of 3 and 5 become one of 8 at the first one's place. A percentage and
        // a flat amount of the same attribute stay apart.
        const auto first = EquipTools::FirstWhere(merged, [&entry = *line->dataentryTxt](const auto& earlier) {
            const EquipDataentryTxt& other = *earlier->dataentryTxt;
            return other.Id == entry.Id && other.isPercent == entry.isPercent && other.showName == entry.showName;
        });
        if (first) {
            first->value += line->value;
        } else {
            merged.push_back(line);
        }
    }
    return merged;
}

bool IsBetter(const EquipDataItem& line, const EquipLines& compared) {
    if (!line.dataentryTxt) return false;
    const auto other = EquipTools::FirstWhere(compared, [&line](const auto& each) { return each->Id() == line.Id(); });
    // Only a strictly higher value counts: 12 against 12 is not better, nor is a line whose
    // attribute the compared lines lack.
    return other && line.value > other->value;
}

}  // namespace

void EquipChooseDataItem::FindParts() {
    // nameText doubles as the mark that the parts were looked up. fuse may be missing, which is
    // fine until the row has to show a socket.
    if (nameText) return;
    nameText = Object()->At<Text>("nameText");
    valueText = Object()->At<Text>("valueText");
    icon = Object()->At("Image");
    fuse = Object()->Find("fuse");
}

void EquipChooseDataItem::Show(bool withJewel, bool withValue) {
    FindParts();
    // Activating the row is what stops NextRow from handing it out again.
    Object()->SetActive(true);
    if (fuse) fuse->SetActive(withJewel);
    SetShown(valueText, withValue);
    icon->SetActive(false);
}

void EquipChooseDataItem::UpdateData(const EquipDataItem& line, bool isShow, bool isSuit) {
    if (line.dataItemType == DataItemType::FuseData) return ShowSocket(line);
    Show(false, true);
    std::string value = Amount(line);
    if (line.dataItemType == DataItemType::SuitData) {
        value += "(" + Localised(isSuit ? text::kSuitOn : text::kSuitOff) + ")";
        nameText->SetColor(isSuit ? kSatisfied : kPlain);
        valueText->SetColor(isSuit ? kSatisfied : kPlain);
    }
    nameText->SetText(Localised(line.dataentryTxt->showName));
    valueText->SetText(value);
    icon->SetActive(isShow);
}

void EquipChooseDataItem::ShowSocket(const EquipDataItem& line) {
    Show(true, false);
    const bool filled = line.isFuse;
    nameText->SetText(filled ? Localised(line.dataentryTxt->showName) + Amount(line) : Localised(text::kEmptySocket));
    fuse->At<Image>("icon")->SetSprite(
        ResMgr::LoadAsset<Sprite>(filled ? Format(kJewelPicture, line.iQuality) : kNoJewelPicture));
}

void EquipChooseDataItem::ShowValue(const std::string& name, float value, bool isMayUse) {
    FindParts();
    nameText->SetText(name);
    // A negative value means there is no number to show; 0 is still written out.
    valueText->SetText(value < 0 ? "" : ToText(value));
    valueText->SetColor(isMayUse ? kPlain : kNotMet);
}

void EquipChooseDataItem::ShowString(const std::string& name, bool isSatisfy) {
    Show(false, false);
    nameText->SetText(name);
    nameText->SetColor(isSatisfy ? kSatisfied : kPlain);
}

void EquipChooseDataChunkItem::InitShow(const Shared<EquipInfos>& item, DataItemType type, EquipLines lines,
                                        Ref<EquipChooseDataItem> rowTemplate, const EquipLines& compared, bool worn) {
    if (!titleNameText) {
        titleNameText = Object()->At<Text>("Title/Text");
        datas = Object()->At("Datas");
    }
    equipInfos = item;
    isUse = worn;
    if (lines.empty()) return Hide();

    // The rows must be released before any is requested, or NextRow would pass over them and
    // create more.
    for (const Ref<EquipChooseDataItem>& row : chooseDataItems) row->Hide();
    itmeObj = rowTemplate;
    ItemType = type;
    // Sockets are not merged, since two equal jewels fill two rows and an empty socket may have no
    // dataentryTxt, which Merged reads unchecked.
    dataItems = type == DataItemType::FuseData ? std::move(lines) : Merged(lines);
    Object()->SetActive(true);
    titleNameText->SetText(Localised(TitleOf(type)));
    // The parts go first: they head the block, and this call sets suit for the attribute rows that
    // follow.
    if (type == DataItemType::SuitData) ShowSuitParts();
    CreateDataItem(compared);
    Layouts::RebuildNow(Object());
}

void EquipChooseDataChunkItem::Hide() {
    dataItems.clear();
    Object()->SetActive(false);
    ItemType = DataItemType::Default;
}

void EquipChooseDataChunkItem::ShowSuitParts() {
    const std::string& own = equipInfos->subclassType;
    const Shared<EquipSuitInfo> suitInfo = EquipTools::QualityToInfo(own, equipInfos)->suit;
    suit = EquipTools::SuitSatisfy(equipInfos, suitInfo);
    for (const std::string& part : suitInfo->suit) {
        // For a worn item each part is checked; otherwise only the item's own part is marked, so a
        // suit of three different parts shows one as satisfied.
        const bool satisfied = isUse ? EquipTools::SuitSatisfy(equipInfos, part, own) : part == own;
        NextRow()->ShowString(Localised(EquipTools::QualityToInfo(part, equipInfos)->name), satisfied);
    }
}

void EquipChooseDataChunkItem::CreateDataItem(const EquipLines& compared) {
    if (ItemType == DataItemType::BaseData) {
        std::erase_if(dataItems, [](const auto& line) { return line->Id() == attribute::kAtkSpeed; });
    }
    for (const auto& line : dataItems) NextRow()->UpdateData(*line, IsBetter(*line, compared), suit);
}

Ref<EquipChooseDataItem> EquipChooseDataChunkItem::NextRow() {
    for (const Ref<EquipChooseDataItem>& row : chooseDataItems) {
        // The row's own flag is tested, so a hidden parent does not make taken rows look free.
        // With three rows and five lines, three are reused and two created.
        if (!row->Object()->IsActiveSelf()) return row;
    }
    return chooseDataItems.emplace_back(Instantiate(itmeObj, datas));
}

}  // namespace game
