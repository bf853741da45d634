/*
 * Fills one small cell with a piece of equipment, a stack of jewels or a level drop, and answers
 * taps on it. Init must run first, because the later methods use the images, the count and the
 * caption without a null test. Show and ShowCombinJewel go through ShowEquip, which takes its
 * pictures from EquipTools, while ChapterShow builds picture addresses and passes them to
 * ShowInfo. What a tap does depends on signInType first, and then on which of awardInfo, propInfo
 * and equipInfos is set.
 */
#include "playerdata/cells/settle_accounts_item.h"

#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "equipment/model/equip_tools.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "foundation/util/tools.h"
#include "level/drops/drop_info.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/item_details.h"
#include "playerdata/rewards/item_pictures.h"
#include "screens/rewards/award_info.h"
#include "ui/effects/ui_effect_manager.h"

namespace game {

REGISTER_COMPONENT(SettleAccountsItem);

namespace {

// The upgrade mark appears from this count on: a stack of 2 hides it, 3 shows it.
constexpr int kJewelsToCombine = 3;
constexpr int kTopTier = 10;

// ChapterShow logs an error for a drop of another type and stops there.
constexpr DropType kShownDrops[] = {DropType::EquipGarment,  DropType::EquipPants,       DropType::EquipShoe,
                                    DropType::OrnamentsRing, DropType::OrnamentsWatches, DropType::Boomerang,
                                    DropType::Gun,           DropType::LightningGun};

/// A part that the template may leave out.
template <class T>
Ref<T> OptionalPart(SceneObject& cell, std::string_view path) {
    // The result is null when the object is missing, so users of such a part must test it.
    const Ref<SceneObject> part = cell.Find(path);
    return part ? part->GetComponent<T>() : nullptr;
}

}  // namespace

void SettleAccountsItem::Describe(Fields& fields) {
    fields("objSelect", objSelect);
    fields("objUpgrade", objUpgrade);
    fields.Method("OnClickIconCB", this, &SettleAccountsItem::OnClickIconCB);
    fields.Method("OnClickShowPropInfo", this, &SettleAccountsItem::OnClickShowPropInfo);
}

void SettleAccountsItem::Init(Ref<SceneObject> parent, float scale) {
    SceneObject& cell = *Object();
    if (parent) {
        cell.SetParent(parent, false);
        cell.SetLocalScale(Vec3(scale));
        cell.SetLocalPosition(Vec3(0));
    }
    bgImage = cell.At<Image>("bg");
    iconImage = cell.At<Image>("icon");
    level = cell.At<Text>("level");
    text = cell.At<Text>("Text");
    // ShowTier tests only this image, so a template that has juLevel needs juLevel/levelText as
    // well.
    _juLevelImage = OptionalPart<Image>(cell, "juLevel");
    _juLevelText = OptionalPart<Text>(cell, "juLevel/levelText");
    mayGet = cell.Find("mayGet");
    _mayGetText = OptionalPart<Text>(cell, "mayGet/Text");
    mask = cell.Find("mask");
    day = OptionalPart<Text>(cell, "dayNum");
}

void SettleAccountsItem::Show(const Shared<EquipInfos>& equip, bool isX, int FXlayer) {
    // A cell last filled by ShowCombinJewel would otherwise go on sending taps to funClick.
    signInType = SignInType::None;
    ShowEquip(equip, isX, FXlayer);
    if (isX) level->SetText("x1");
}

void SettleAccountsItem::ShowCombinJewel(const Shared<EquipInfos>& equip, int num, bool isX, int FXlayer,
                                         JewelClick onClick, Ref<SceneObject> sender) {
    // OnClickIconCB reads objSelect in the JewelCombin mode, so the mode is entered only if the
    // template has that object.
    if (objSelect) {
        objSelect->SetActive(false);
        signInType = SignInType::JewelCombin;
    }
    // Three jewels of tier 9 show the mark; three of tier 10 do not.
    if (objUpgrade) objUpgrade->SetActive(num >= kJewelsToCombine && equip->jurisdiction != kTopTier);
    funClick = std::move(onClick);
    objJewel = sender;
    ShowEquip(equip, isX, FXlayer);
    // ShowEquip has just set the count's visibility from isX, so this must follow it to show the
    // count in either case.
    level->Object()->SetActive(true);
    SetNum(num);
}

void SettleAccountsItem::ShowEquip(const Shared<EquipInfos>& equip, bool isX, int FXlayer) {
    // Taps test awardInfo and propInfo before equipInfos, so a leftover of either would open the
    // wrong details.
    awardInfo = nullptr;
    propInfo = nullptr;
    equipInfos = equip;
    Object()->SetActive(true);

    const EquipUI pictures = EquipTools::GetEquipUIAsset(equip);
    bgImage->SetSprite(pictures.bg);
    iconImage->SetSprite(pictures.icon);
    ShowTier(pictures.juBg, equip->jurisdiction);
    level->Object()->SetActive(isX);
    text->Object()->SetActive(false);

    // The old effect has to end before its handle is overwritten, or the cell could no longer stop
    // it.
    StopQualityEffect();
    uIFX_Equip = EquipTools::GetGradeUIFX(equip, FXlayer, bgImage->Object(), Object()->LocalScale().x, "");
}

void SettleAccountsItem::ShowTier(Shared<Sprite> badge, int tier) {
    if (!_juLevelImage) return;
    // ChapterShow may have hidden the badge.
    _juLevelImage->Object()->SetActive(true);
    _juLevelImage->SetSprite(std::move(badge));
    _juLevelText->SetText(Localised(text::kTier, tier));
}

void SettleAccountsItem::SetNum(int n) {
    level->SetText(Format("x{0}", n));
    // A tap passes iNum to the jewel handler, so it has to change together with the text.
    iNum = n;
}

void SettleAccountsItem::ChapterShow(const Shared<DropInfo>& dropInfo) {
    Object()->SetActive(true);
    if (_juLevelImage) _juLevelImage->Object()->SetActive(false);
    if (!Contains(kShownDrops, dropInfo->Name)) return Log::Error("不处理这个类型的掉落:" + EnumName(dropInfo->Name));

    const Shared<EquipInfos> item = dropInfo->ToEquipData();
    ShowTier(ResMgr::LoadAsset<Sprite>(ItemPictures::TierBadge(dropInfo->Grade)), dropInfo->Jurisdiction);
    // The value 1 keeps the count hidden, since ShowInfo shows it only above 1.
    ShowInfo(ItemPictures::FrameName(dropInfo->Grade),
             ItemPictures::EquipIcon(EnumName(item->equipType), item->subclassType, item->jurisdiction), 1, false);
    ShowIconText("", true);
}

void SettleAccountsItem::ShowInfo(const std::string& bg, const std::string& icon, float value, bool iSk) {
    if (HasText(bg, ItemPictures::kCellFolder)) Log::Error("要统一换掉这种类型的加载方式!");
    // A full address is logged but still works: "UIAssets/Equips/Role/New/hero_img_5_3.png" is cut
    // to "hero_img_5_3", and Named puts the folder and ending back.
    const std::string frame = Replace(Replace(bg, ItemPictures::kCellFolder, ""), ".png", "");
    bgImage->SetSprite(ResMgr::LoadAsset<Sprite>(ItemPictures::Named(frame)));
    iconImage->SetSprite(ResMgr::LoadAsset<Sprite>(icon));
    level->Object()->SetActive(value > 1);
    level->SetText((iSk ? "x" : "") + Tools::ValueChange(value));
}

void SettleAccountsItem::ShowIconText(const std::string& str, bool isIcon) {
    if (!isIcon) text->SetText(str);
    iconImage->Object()->SetActive(isIcon);
    text->Object()->SetActive(!isIcon);
}

void SettleAccountsItem::OnClickIconCB() {
    PlayClick();
    if (signInType == SignInType::JewelCombin) {
        // A copy, because the handler may fill this cell anew.
        if (!objSelect->IsActiveSelf()) JewelClick{funClick}(equipInfos, iNum, objJewel);
    } else if (awardInfo) {
        OpenAwardDetails();
    } else if (propInfo) {
        ItemDetails::OpenProp(propInfo);
    } else if (equipInfos) {
        ItemDetails::OpenEquip(equipInfos);
    }
}

void SettleAccountsItem::OpenAwardDetails() {
    const ItemType kind = awardInfo->itemType;
    // A tap on an award of equipment or a jewel opens nothing.
    if (kind == ItemType::Equip || kind == ItemType::Jewel) return;
    if (kind == ItemType::Fashion) return ItemDetails::OpenFashion(awardInfo->itemName);
    // Built from the award's own name and value, with grade 1, and not taken from the bag.
    propInfo = MakeShared<PropInfo>(awardInfo->itemName, awardInfo->value);
    ItemDetails::OpenProp(propInfo);
}

void SettleAccountsItem::OnClickShowPropInfo() {
    if (!awardInfo) return;
    if (const Shared<PropInfo> held = Props().GetInfo(awardInfo->itemName)) ItemDetails::OpenHeldProp(held);
}

void SettleAccountsItem::StopQualityEffect() {
    // The field is emptied before OnComplete runs, so OnDestroy after OnDisable finds nothing left
    // to end.
    if (uIFX_Equip) std::exchange(uIFX_Equip, nullptr)->OnComplete();
}

}  // namespace game
