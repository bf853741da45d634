/*
 * Draws a cell of the rewards popup and opens the item's details when its icon is tapped. Show
 * places the cell, keeps the item in baseInfo, sets the pictures and count and starts the
 * animation. A tap later reads baseInfo, so Show has to come first. The equipment cell adds a tier
 * badge by overriding Show and SetSprite, the latter being called from inside the base Show.
 */
#include "playerdata/cells/item_base.h"

#include "engine/animation/animator.h"
#include "engine/render/texture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "equipment/model/equip_tools.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "foundation/util/tools.h"
#include "playerdata/cells/item_details.h"
#include "playerdata/props/prop_info.h"
#include "playerdata/rewards/item_tools.h"

namespace game {

REGISTER_COMPONENT(ItemBase);
REGISTER_COMPONENT(UniversalEquipItem);

namespace {

constexpr const char* kShownState = "FX_jiangliwuping_add";
constexpr const char* kClosingState = "FX_jiangliwuping_end";

// Makes an equipment record from the key alone, without any lines, because a reward cell holds
// only the item's name and not a real piece of equipment.
Shared<EquipInfos> EquipOfKey(const ItemTools::EquipKey& key) {
    return MakeShared<EquipInfos>(key.subclass, ParseEnum<AllEquipType>(key.kind), key.quality, key.tier, EquipLines(),
                                  "");
}

}  // namespace

void ItemBase::Awake() {
    _bg = Object()->At<Image>("bg");
    _icon = Object()->At<Image>("icon");
    _num = Object()->At<Text>("num");
    animator = GetComponent<Animator>();
    _iconBtn = _icon->GetComponent<Button>();
    _bgBtn = _bg->GetComponent<Button>();
    _iconBtn->onClick += {this, &ItemBase::OnClickIconBtn};
    // The base handler does nothing, but the call is virtual, so a derived cell can react to its
    // background by overriding it.
    _bgBtn->onClick += {this, &ItemBase::OnClickBgBtn};
}

void ItemBase::Show(const Shared<ItemBaseInfo>& props, Ref<SceneObject> parent) {
    // A cell already under this parent keeps its scale and position, so setting.scale is applied
    // only when the parent changes.
    if (Object()->Parent() != parent) {
        Object()->SetParent(parent, false);
        Object()->SetLocalScale(Vec3(props->setting.scale));
        Object()->SetLocalPosition(Vec3(0));
    }
    Object()->SetActive(true);
    baseInfo = props;
    // This call is virtual: for an equipment cell it also sets the badge picture.
    SetSprite(props);
    _num->SetText((props->setting.isShowX ? "x" : "") + Tools::ValueChange(props->value));
    PlayAnimation(kShownState);
}

void ItemBase::Hide() { Object()->SetActive(false); }

void ItemBase::SetSprite(const Shared<ItemBaseInfo>& info) {
    _bg->SetSprite(ResMgr::LoadAsset<Sprite>(info->_bg));
    _icon->SetSprite(ResMgr::LoadAsset<Sprite>(info->_icon));
}

void ItemBase::OnClickIconBtn() {
    // The type text is read according to itemType: as a key to be parsed for equipment, as the
    // name of a jewel or prop, or as a fashion id.
    const std::string& name = baseInfo->type;
    switch (baseInfo->setting.itemType) {
        case ItemType::Equip: return ItemDetails::OpenEquip(EquipOfKey(ItemTools::EquipKey(name)));
        case ItemType::Jewel: return ItemDetails::OpenEquip(ItemTools::MakeJewel(name));
        case ItemType::Fashion: return ItemDetails::OpenFashion(name);
        case ItemType::Prop:
            return ItemDetails::OpenProp(MakeShared<PropInfo>(name, baseInfo->value, ItemTools::GetPropGrade(name)));
        case ItemType::None: return;
    }
}

void ItemBase::PlayClosing() { PlayAnimation(kClosingState); }

void ItemBase::PlayAnimation(std::string_view state) {
    // A cell without an animator, or whose animator has no controller, simply appears without
    // animation.
    if (animator && animator->Controller()) animator->Play(state);
}

void UniversalEquipItem::Awake() {
    // The base class binds the pictures, count and buttons that its Show and SetSprite use, so its
    // Awake must run too.
    ItemBase::Awake();
    _juImage = Object()->At<Image>("juLevel");
    _juText = Object()->At<Text>("juLevel/levelText");
}

void UniversalEquipItem::Show(const Shared<ItemBaseInfo>& props, Ref<SceneObject> parent) {
    ItemBase::Show(props, parent);
    _juImage->Object()->SetActive(true);
    // The equipment cell needs an EquipItemInfo behind the base pointer, both here and in
    // SetSprite, since the tier and badge picture are read from it.
    _juText->SetText(Localised(text::kTier, props.As<EquipItemInfo>()->_juLevel));
}

void UniversalEquipItem::SetSprite(const Shared<ItemBaseInfo>& info) {
    ItemBase::SetSprite(info);
    _juImage->SetSprite(ResMgr::LoadAsset<Sprite>(info.As<EquipItemInfo>()->_juBgString));
}

}  // namespace game
