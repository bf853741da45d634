/*
 * Fills an item cell from a PropData and decides what a tap on it does. InitItemData keeps the
 * description, draws either an empty slot or the item, and then sets the count and marks;
 * ChangeState later alters parts of it. Drawing also stores m_propInfo or m_equipInfos, which a
 * tap passes to the details window, so the cell must be filled before it is tapped. The single
 * handle uifx holds the current effect, so the old one is stopped before another starts.
 */
#include "playerdata/cells/prop_item_new.h"

#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "equipment/model/equip_tools.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "foundation/util/tools.h"
#include "playerdata/cells/item_details.h"
#include "playerdata/props/user_prop_info.h"
#include "playerdata/rewards/item_pictures.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/sign_in/signin_dialog.h"
#include "shop/battle_pass/war_makes_dialog.h"
#include "ui/effects/ui_effect_manager.h"

namespace game {

REGISTER_COMPONENT(PropItem_New);

namespace {

constexpr int kTopEffectLayer = 3;
constexpr int kFirstBonusId = 1001;  ///< The sign-in's bonus cells count from here.
constexpr const char* kClaimEffect = "FX_UI_zb_xuanzhong1";
constexpr const char* kBonusClaimEffect = "FX_UI_zb_xuanzhong";

// Text other than "0" counts as on, not just "1".
bool IsOn(const std::string& flag) { return !flag.empty() && flag != "0"; }

}  // namespace

void PropItem_New::Describe(Fields& fields) {
    fields("img_bg", img_bg);
    fields("img_icon", img_icon);
    fields("img_jie", img_jie);
    fields("img_nullIcon", img_nullIcon);
    fields("txt_levelAndNum", txt_levelAndNum);
    fields("txt_jie", txt_jie);
    fields("obj_upgradeIcon", obj_upgradeIcon);
    fields("obj_Selected", obj_Selected);
    fields("obj_showX2", obj_showX2);
    fields("gird_FX", gird_FX);
    fields.Method("OnClickItem", this, &PropItem_New::OnClickItem);
    fields.Method("OnClickIconCB", this, &PropItem_New::OnClickIconCB);
}

void PropItem_New::InitItemData(PropData data, int index) {
    Object()->SetActive(true);
    m_ID = index;
    m_PropData = std::move(data);
    // A picture for an empty slot takes precedence over itemsType, and the rest of the description
    // is then not used.
    if (!m_PropData.nullIcon_img.empty()) return ShowEmptySlot();

    // Only ShowEquip turns the badge back on, so a cell reused for a prop does not keep the tier
    // of earlier equipment.
    img_jie->Object()->SetActive(false);
    // This must come before ShowItem, which may store a new effect in uifx and so lose the handle
    // of the old one.
    StopEffect();
    // Empty text gives layer 0, "2" gives 2, and "5" is cut to 3. The limit applies to the top
    // only.
    Layer = m_PropData.fxLayer.empty() ? 0 : std::min(ParseInt(m_PropData.fxLayer), kTopEffectLayer);
    img_bg->Object()->SetActive(true);
    if (!ShowItem()) return;
    SetText();

    // Even "0" removes the quality effect that ShowItem may just have started; only an empty
    // isClaim lets it stay.
    if (!m_PropData.isClaim.empty()) StopEffect();
    // Index 1000 gets the ordinary effect and 1001 the bonus one.
    if (IsOn(m_PropData.isClaim)) ShowClaimEffect(m_ID < kFirstBonusId ? kClaimEffect : kBonusClaimEffect);
    // In a full fill an empty switch hides its mark, whereas ChangeState takes empty to mean no
    // change. This mark needs exactly "1", while the two below accept any text that IsOn does.
    obj_showX2->SetActive(m_PropData.isShowX2 == "1");
    obj_Selected->SetActive(IsOn(m_PropData.IsSelected));
    obj_upgradeIcon->SetActive(IsOn(m_PropData.isUpgrade));
}

void PropItem_New::ShowEmptySlot() {
    img_nullIcon->Object()->Parent()->SetActive(true);
    img_nullIcon->SetSprite(ResMgr::LoadAsset<Sprite>(ItemPictures::Named(m_PropData.nullIcon_img)));
    // The native size comes from the picture, so the sprite has to be set first.
    img_nullIcon->SetNativeSize();
    img_bg->Object()->SetActive(false);
}

bool PropItem_New::ShowItem() {
    switch (m_PropData.itemsType) {
        case ItemType::Prop: ShowProp(); break;
        case ItemType::Fashion:
            ShowNamedPictures();
            ShowQualityEffect(ItemTools::kFashionQuality);
            break;
        case ItemType::Equip:
        case ItemType::Jewel:
            // Equipment and jewels are drawn from their record and not from itemName, so without
            // one there is nothing to draw. The error is logged and the fill ends before the count
            // and marks.
            if (!m_PropData.equipInfos) {
                Log::Error("缺少装备参数");
                return false;
            }
            ShowEquip();
            break;
        case ItemType::None: break;
    }
    return true;
}

void PropItem_New::ShowProp() {
    const std::string& name = m_PropData.itemName;
    colorRank = UserPropInfo::PropToGrade(name);
    // Kept for OnClickIconCB, which hands this object to the details window.
    m_propInfo = MakeShared<PropInfo>(name, ParseInt(m_PropData.NumOrLevel), ItemTools::GetPropGrade(name));
    ShowNamedPictures();
    // Of the props, only these two chests get a quality effect.
    if (name == ItemTools::BaoXiang1) ShowQualityEffect(UserPropInfo::kNormalChestQuality);
    if (name == ItemTools::BaoXiang2) ShowQualityEffect(UserPropInfo::kAdvancedChestQuality);
}

void PropItem_New::ShowEquip() {
    m_equipInfos = m_PropData.equipInfos;
    const EquipUI pictures = EquipTools::GetEquipUIAsset(m_equipInfos);
    img_icon->SetSprite(pictures.icon);
    img_bg->SetSprite(pictures.bg);
    img_jie->SetSprite(pictures.juBg);
    img_jie->Object()->SetActive(true);
    txt_jie->SetText(Localised(text::kTier, m_equipInfos->jurisdiction));
    uifx = EquipTools::GetGradeUIFX(m_equipInfos, Layer, gird_FX, 1, "");
    // These two ranks let a list sort its cells by quality and tier without looking into the
    // equipment.
    colorRank = m_equipInfos->quality;
    levelRank = m_equipInfos->jurisdiction;
}

void PropItem_New::ShowNamedPictures() {
    const ItemType kind = m_PropData.itemsType;
    img_icon->SetSprite(ResMgr::LoadAsset<Sprite>(ItemTools::GetItemIcon_Path(kind, m_PropData.itemName)));
    img_bg->SetSprite(ResMgr::LoadAsset<Sprite>(ItemTools::GetItemBG_Path(kind, m_PropData.itemName)));
}

void PropItem_New::ShowQualityEffect(int quality) { uifx = EquipTools::GetGradeUIFX(quality, Layer, gird_FX, 1, ""); }

void PropItem_New::ShowClaimEffect(const std::string& effectName) {
    uifx = UIEffectTools::GetEffect(effectName, gird_FX);
}

void PropItem_New::StopEffect() {
    // The member is cleared before OnComplete runs, so a second call finds null and does nothing.
    if (uifx) std::exchange(uifx, nullptr)->OnComplete();
}

// Each change is also written to m_PropData, because SetText and later taps read their state from
// there. Fields other than the four handled here are ignored.
void PropItem_New::ChangeState(const PropData& change) {
    if (!change.NumOrLevel.empty()) {
        m_PropData.NumOrLevel = change.NumOrLevel;
        SetText();
    }
    if (!change.isClaim.empty()) {
        m_PropData.isClaim = change.isClaim;
        // Switching the claim to "0" therefore leaves the cell with no effect at all, including
        // one for quality.
        StopEffect();
        if (IsOn(change.isClaim)) ShowClaimEffect(kClaimEffect);
    }
    if (!change.IsSelected.empty()) {
        m_PropData.IsSelected = change.IsSelected;
        obj_Selected->SetActive(IsOn(change.IsSelected));
    }
    if (!change.isUpgrade.empty()) {
        m_PropData.isUpgrade = change.isUpgrade;
        obj_upgradeIcon->SetActive(IsOn(change.isUpgrade));
    }
}

void PropItem_New::SetText() {
    const std::string& prefix = m_PropData.levelOrNum_txt;
    if (prefix.empty()) return txt_levelAndNum->SetText("");
    // With the prefix "x" and a count of "5" the text is "x" followed by the formatted 5; with the
    // prefix "0" it is the formatted 5 alone.
    txt_levelAndNum->SetText((prefix == "0" ? "" : prefix) + Tools::ValueChange(ParseDouble(m_PropData.NumOrLevel)));
}

void PropItem_New::OnClickItem() {
    // Once ChangeState sets isClaim to "0", the same tap opens the details instead.
    if (IsOn(m_PropData.isClaim)) {
        Claim();
    } else {
        OnClickIconCB();
    }
}

// Passes the cell's index to the dialog that owns the list, which must exist at that moment.
// PropData defaults to signIn, so a claimable cell of another list has to set showItemUIType.
void PropItem_New::Claim() const {
    switch (const ShowItemUIType list = m_PropData.showItemUIType) {
        case ShowItemUIType::signIn: SigninDialog::Instance()->OnClickSigninItem(m_ID); break;
        case ShowItemUIType::ValueFund: SigninDialog::Instance()->OnClickValueItem(m_ID); break;
        case ShowItemUIType::GrowUpFund: SigninDialog::Instance()->OnClickGrowUpItem(m_ID); break;
        case ShowItemUIType::WarLeft:
        // Both sides of the battle pass share one handler, so the side goes along with the index.
        case ShowItemUIType::WarRight: WarMakesDialog::Instance()->GetAward(m_ID, list); break;
        case ShowItemUIType::None: break;
    }
}

void PropItem_New::OnClickIconCB() {
    // This blocks the details and the click sound but not a claim, which OnClickItem tries first.
    if (!m_PropData.isCanClick) return;
    PlayClick();
    switch (m_PropData.itemsType) {
        case ItemType::Prop: return ItemDetails::OpenProp(m_propInfo);
        case ItemType::Fashion: return ItemDetails::OpenFashion(m_PropData.itemName);
        case ItemType::Equip:
        case ItemType::Jewel: return ItemDetails::OpenEquip(m_equipInfos);
        case ItemType::None: return;
    }
}

}  // namespace game
