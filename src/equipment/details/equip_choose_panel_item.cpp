/*
 * Fills one details card with a piece of equipment, a stackable prop or a jewel, and runs the
 * actions of its two buttons. Each update method first stores what is shown and sets the mode
 * flags, because the title, star and block helpers read them instead of taking parameters. It then
 * fills the summary rows, title and buttons, and ends in Finish, which draws stars and blocks and
 * lays the card out. The click handlers go by the same stored state, so they act on whatever the
 * last update showed. Wearing hands its choice to the surrounding window through that window's
 * fields.
 */
#include "equipment/details/equip_choose_panel_item.h"

#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "equipment/details/choose_equip_window.h"
#include "equipment/details/equip_choose_data_item.h"
#include "equipment/enhance/intensify_knapsack.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/include_mgr.h"
#include "equipment/screen/equip_dialog.h"
#include "equipment/screen/equip_display.h"
#include "equipment/screen/equip_texts.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "foundation/tables/content_help.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/tools.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/props/prop_info_config.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/previews/model_show_manager.h"
#include "progression/unlocks/unlock_manager.h"
#include "shop/store/store_dialog.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(EquipChoosePanelItem);

using namespace EquipDisplay;

namespace {

constexpr const char* kTitlePicture = "UIAssets/Equips/ChooseEquip/hero_img_8_1_{0}.png";
constexpr float kNoValue = -1;
constexpr float kRebuildDelay = 0.01f;
constexpr int kSecondSlotId = 2;

// Chest keys of this one type take their text's two numbers, the amount needed and the box level,
// from the store. For other props the text gets the result of GetUse, and `currency` is not read
// afterwards.
std::string DescriptionOf(const Shared<PropInfo>& prop, const PropInfoConfig& row) {
    if (prop->propType == ItemTools::YaoShi2) {
        const int level = StoreDialog::GetBoxLevel(0);
        return Localised(row.desId, StoreDialog::GetNeedNum(level), level);
    }
    std::string currency;
    return Localised(row.desId, UserPropInfo::GetUse(prop, currency));
}

// The kinds stand in strSwear separated by '*', and each piece is appended to the key prefix
// before parsing. So "1*3" looks up two texts, prefix followed by 1 and prefix followed by 3, and
// lists them with a comma under the heading.
std::string HostsOf(const EquipTxt& jewel) {
    std::vector<std::string> names;
    for (const std::string& kind : Split(jewel.strSwear, '*')) {
        names.push_back(Localised(ParseInt(text::kHostKindPrefix + kind)));
    }
    return Localised(text::kJewelFits) + ":\n" + Join(names, ",");
}

/// For each open socket of that slot its jewel's base lines, or else one empty line.
EquipLines SocketLines(AllEquipType host) {
    EquipLines lines;
    // Sockets are counted from 0, so with two open sockets the indexes 0 and 1 are looked up.
    for (int index = 0; index < IncludeMgr::Instance().GetUnlockSlot(); ++index) {
        const auto socket = EquipTools::GetEquipUseInfosByEquipTypeAndIncludeWhereAndSlot(AllEquipType::Jewel, host,
                                                                                          EquipUseInfo::kSlotId, index);
        // The placeholder keeps an open but empty socket visible as a row of its own.
        if (!socket) {
            lines.push_back(MakeShared<EquipDataItem>());
            continue;
        }
        const Shared<EquipInfos>& jewel = socket->equipInfos;
        // A jewel with two base lines adds two rows, so there can be more rows than open sockets.
        for (const auto& line : LinesOfType(EquipTools::EquipDataItem(jewel, false, false), DataItemType::BaseData)) {
            line->isFuse = true;
            line->iQuality = jewel->quality;
            lines.push_back(line);
        }
    }
    // The type is changed only now because LinesOfType has to find the lines as BaseData first.
    // Doing it here also covers the placeholders.
    for (const auto& line : lines) line->dataItemType = DataItemType::FuseData;
    return lines;
}

}  // namespace

// `effects` is not among these fields, since Init collects it from the children of effectsTrf.
void EquipChoosePanelItem::Describe(Fields& fields) {
    fields("titleBg", titleBg);
    fields("titleQuality", titleQuality);
    fields("titleLevelIcon", titleLevelIcon);
    fields("modelShow", modelShow);
    fields("titleNameText", titleNameText);
    fields("titleQualityText", titleQualityText);
    fields("titleLevelCapability", titleLevelCapability);
    fields("titleLevelText", titleLevelText);
    fields("btnLeft", btnLeft);
    fields("btnLeftText", btnLeftText);
    fields("btnRight", btnRight);
    fields("use", use);
    fields("stars", stars);
    fields("objXunZhang", objXunZhang);
    fields("effectsTrf", effectsTrf);
    fields("chunkItem", chunkItem);
    fields("dataItem", dataItem);
    fields("baseDataItem1", baseDataItem1);
    fields("baseDataItem2", baseDataItem2);
}

// Until this has run, `effects` is empty and ShowTitle has no quality effect to switch on.
void EquipChoosePanelItem::Init() {
    effects = effectsTrf->Children();
    btnLeft->onClick += {this, &EquipChoosePanelItem::OnClickLeftBtn};
    btnRight->onClick += {this, &EquipChoosePanelItem::OnClickRightBtn};
}

// With `worn` the slot must be given and hold an item, because ShownItem then reads through it and
// `infos` is not used for display. Otherwise `infos` must be given, and the slot may be null.
void EquipChoosePanelItem::UpdateUI(const Shared<EquipInfos>& infos, const Shared<EquipUseInfo>& equipUse, bool worn) {
    isEquip = true;
    isUse = worn;
    equipInfos = infos;
    equipUseInfo = equipUse;
    propInfo = nullptr;

    // ShownItem chooses by isUse, so the fields above have to be set before this call.
    const Shared<EquipInfos> item = ShownItem();
    baseDataItem1->ShowValue(Localised(EquipTools::QualityToInfo(item)->tips), kNoValue);
    baseDataItem2->ShowValue(Localised(text::kRequiredLevel), EquipTools::GetNeededLevel(item->jurisdiction),
                             EquipTools::IsMayUse(item));
    ShowEquipTitle();
    btnLeftText->SetText(Localised(isUse ? text::kEnhanceItem : text::kWear));
    // Decomposing is offered only for an item that is not worn, and only once that feature is
    // unlocked.
    ShowButtons(true, !isUse && UnlockManager::Instance().GetIsUnlock(unlock::kDecompose));
    Finish();
}

// The prop's type needs a row in the prop table, since the row is read straight away and again by
// UseProp when the button is tapped.
void EquipChoosePanelItem::UpdateUI(const Shared<PropInfo>& prop, bool isShow) {
    isEquip = isUse = false;
    equipInfos = nullptr;
    equipUseInfo = nullptr;
    propInfo = prop;
    propInfoConfig = ContentHelp::FindDicPropInfoConfig(prop->propType);

    const PropInfoConfig& row = *propInfoConfig;
    baseDataItem1->ShowValue(DescriptionOf(prop, row), kNoValue);
    baseDataItem2->ShowValue(Localised(text::kUsableFromLevel) + ":", row.useLevel,
                             Account().UserLevel() >= row.useLevel);
    ShowStackTitle(prop->propType, row.level, row.LocalisedName(), prop->Number);
    // The button needs both a prop that can be used at all and a card that is not just for show.
    // The level is not checked here: the button stays visible below it, and UseProp answers with a
    // tip.
    ShowButtons(!isShow && row.isUse, false);
    Finish();
}

// A jewel is not treated as equipment here, so isEquip stays false and the stars, blocks and
// equipment title are hidden. Its table row supplies the model and quality, and the number owned
// is counted by config index.
void EquipChoosePanelItem::UpdateUIJewel(const Shared<EquipInfos>& jewel, bool /*isShow*/) {
    isEquip = isUse = false;
    equipInfos = jewel;
    propInfo = nullptr;

    const std::string index = jewel->strConfigIndex();
    const Shared<EquipTxt> row = EquipManager::Instance().GetConfigByIndex(index);
    baseDataItem1->ShowValue(HostsOf(*row), kNoValue);
    baseDataItem2->ShowValue(JewelBonus(jewel), kNoValue);
    equipUI = EquipTools::GetEquipUIAsset(jewel);
    ShowStackTitle(row->strModelName, row->iQuality, Localised(jewel->name), EquipTools::GetEquipCountByIndex(index));
    // With both buttons off, ShowButtons hides their common container too.
    ShowButtons(false, false);
    Finish();
}

void EquipChoosePanelItem::ShowEquipTitle() {
    const Shared<EquipInfos> item = ShownItem();
    ShowTitle(ModelName(item), isUse, item->quality);
    equipUI = EquipTools::GetEquipUIAsset(item);
    titleNameText->SetText(Localised(item->name));
    titleQuality->SetSprite(equipUI.qualityBg);
    titleQualityText->SetText(Localised(text::kTier, item->jurisdiction));
    // The level belongs to the slot and not to the item. An item that is not worn therefore shows
    // the level of the slot it was passed with: a slot at level 12 gives "Lv.12", and no slot
    // gives "Lv.1".
    titleLevelText->SetText(Format("Lv.{0}", equipUseInfo ? equipUseInfo->level() : 1));
    titleLevelCapability->SetText(ToText(PowerWithJewels(item)));
}

// The equipment widgets get a second meaning here: the level text shows the number owned and the
// power text shows the name.
void EquipChoosePanelItem::ShowStackTitle(const std::string& model, int quality, const std::string& name, int count) {
    ShowTitle(model, true, quality);
    btnLeftText->SetText(Localised(text::kUseProp));
    titleLevelText->SetText(ToLower(Localised(text::kNumberOwned)) + Tools::ValueChange(count, 1, false));
    titleLevelCapability->SetText(name);
}

// Reads isEquip and isUse, so an update must have set them before it gets here.
void EquipChoosePanelItem::ShowTitle(const std::string& model, bool inSecondSlot, int quality) {
    SetShown(modelShow, true);
    modelShowF = ModelShowManager::Instance().ChangeModel(model, inSecondSlot);
    modelShow->SetTexture(modelShowF->renderTexture);
    titleBg->SetSprite(ResMgr::LoadAsset<Sprite>(Format(kTitlePicture, quality)));
    // Qualities count from 1 and effects from 0, so quality 3 lights the effect at index 2. A
    // quality beyond the list lights none.
    for (int index = 0; index < Count(effects); ++index) effects.at(index)->SetActive(index + 1 == quality);
    titleLevelIcon->SetActive(isEquip);
    SetShown(titleNameText, isEquip);
    SetShown(titleQuality, isEquip);
    use->SetActive(isUse);
}

void EquipChoosePanelItem::ShowButtons(bool left, bool right) {
    // The container goes when neither button is wanted, so that it does not stay behind empty.
    btnLeft->Object()->Parent()->SetActive(left || right);
    SetShown(btnLeft, left);
    SetShown(btnRight, right);
}

// Comes last in each update, when the rows and the title are filled. The layout is rebuilt at once
// and again 0.01 seconds later, which takes in sizes that change in between.
void EquipChoosePanelItem::Finish() {
    SetShown(baseDataItem2, true);
    ShowStars();
    ShowBlocks();
    Rebuild();
    MyTimeManager::AddTimeTask(kRebuildDelay, {this, &EquipChoosePanelItem::Rebuild});
}

void EquipChoosePanelItem::Rebuild() { Layouts::RebuildNow(Object()); }

void EquipChoosePanelItem::ShowStars() {
    // The whole star area sits two levels above the first star, and only equipment has it.
    stars.at(0)->Parent()->Parent()->SetActive(isEquip);
    if (!isEquip) return;
    // Without a slot there is no medal to fill, so it is hidden and the method ends.
    objXunZhang->SetActive(static_cast<bool>(equipUseInfo));
    if (!equipUseInfo) return;
    int star = 0, grade = 0;
    // The stars are those of the item in the slot, even when the card shows another item that
    // could replace it. Star level 23 gives star 3, and the medal shows 4, since the display
    // counts from 1.
    IntensifyKnapsack::GetStarNum(equipUseInfo->equipInfos, star, grade);
    objXunZhang->GetComponentInChildren<Image>()->SetSprite(UIManager::RootComponent()->spritesXunZhang.at(grade));
    objXunZhang->GetComponentInChildren<Text>()->SetText(ToText(star + 1));
}

// Sorts the shown item's lines into the blocks by type. Props and jewels have no such lines, so
// all blocks are hidden for them.
void EquipChoosePanelItem::ShowBlocks() {
    if (!isEquip) {
        for (const Ref<EquipChooseDataChunkItem>& block : chunkItem) block->Hide();
        return;
    }
    const Shared<EquipInfos> item = ShownItem();
    const EquipLines lines = EquipTools::EquipDataItem(item, false, false);
    EquipLines compared;
    // Only an item that is not worn is compared, and only if a slot was passed. Otherwise
    // `compared` stays empty, and no line can beat its like in it.
    if (!isUse && equipUseInfo) {
        compared =
            LinesOfType(EquipTools::EquipDataItem(equipUseInfo->equipInfos, false, false), DataItemType::BaseData);
    }
    for (int index = 0; index < Count(chunkItem); ++index) {
        // The first block stands for the type with value 1, so the order of chunkItem must follow
        // the enum.
        const auto type = static_cast<DataItemType>(index + 1);
        EquipLines shown = LinesOfType(lines, type);
        // Socket rows come from the slot's jewels and not from the item's own lines. An item that
        // is not worn gets an empty list, which hides the block.
        if (type == DataItemType::FuseData) shown = isUse ? SocketLines(item->equipType) : EquipLines();
        chunkItem.at(index)->InitShow(item, type, shown, dataItem, compared, isUse);
    }
}

// Goes by the flags of the last update: anything but equipment is used, a worn item is enhanced,
// and another item is worn.
void EquipChoosePanelItem::OnClickLeftBtn() {
    // The button can still be tapped while the window plays its closing clip.
    if (!UIManager::GetUI<ChooseEquipWindow>()) return;
    if (!isEquip) return UseProp();
    isUse ? Enhance() : Wear();
}

void EquipChoosePanelItem::Enhance() {
    UIManager::CloseUIWindow<ChooseEquipWindow>();
    UIManager::OpenUIWindow("IntensifyUIWindow", nullptr, true, {equipUseInfo});
}

// The result travels in the window's fields, so they are filled before the window is told to
// close. An item above the player's level leaves the window open with a tip.
void EquipChoosePanelItem::Wear() {
    if (!EquipTools::IsMayUse(equipInfos)) return ShowTip(text::kLevelTooLowToWear);
    const Ref<ChooseEquipWindow> window = UIManager::GetUI<ChooseEquipWindow>();
    window->equipUseInfo = equipUseInfo;
    window->equipInfos = equipInfos;
    // If GetEquipUse already finds something for this kind of item, the second slot id, 2, is
    // chosen, and otherwise the first.
    window->iUseID = EquipTools::GetEquipUse(equipInfos->equipType) ? kSecondSlotId : EquipUseInfo::kSlotId;
    UIManager::CloseUIWindow(window);
}

// The checks run before the window closes, so a refused use leaves the card on screen.
void EquipChoosePanelItem::UseProp() {
    if (Account().UserLevel() < propInfoConfig->useLevel) return ShowTip(text::kLevelTooLowToUse);
    if (propInfo->Number < 1) return;
    UIManager::CloseUIWindow<ChooseEquipWindow>();
    // With two or more owned, the batch window takes over and nothing is used up here. Only a
    // single prop is used directly.
    if (propInfo->Number > 1) {
        UIManager::OpenUIWindow("BatchUseWindow", nullptr, true, {propInfo});
        return;
    }
    Props().UseProp(propInfo, 1);
    // The equipment page may not be there, so it is asked for first. Its button is refreshed after
    // the prop has been used, so that it can reflect the new number.
    if (const Ref<EquipDialog> page = EquipDialog::Instance()) page->UpdateBtn();
    UserPropInfo::GrantWorth(propInfo, 1);
    Log::Info("TODO：单个道具使用");
}

void EquipChoosePanelItem::OnClickRightBtn() {
    if (!UIManager::GetUI<ChooseEquipWindow>()) return;
    PlayClick();
    UIManager::OpenUIWindow("ResolveUIWindow");
    UIManager::CloseUIWindow<ChooseEquipWindow>();
}

}  // namespace game
