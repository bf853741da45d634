/*
 * Turns an item's type, tier and quality into colours, cell pictures and a glow effect. Colours
 * come from a fixed table and most pictures from addresses built out of the item's own numbers,
 * while a jewel's icon address comes from its configuration row.
 */
#include "engine/render/texture.h"
#include "equipment/model/equip_tools.h"
#include "foundation/assets/res_mgr.h"
#include "ui/effects/ui_effect_manager.h"

namespace game::EquipTools {

namespace {

struct TextColors {
    std::uint32_t text;
    std::uint32_t outline;
};

constexpr std::array<TextColors, 5> kQualityColors{{
    {0x00FF00, 0x1A3200},
    {0x00A2FF, 0x002366},
    {0xFF00E4, 0x54005E},
    {0xFF8A00, 0x580C00},
    {0xFF1200, 0x4A0000},
}};
constexpr TextColors kOtherColors{0x00FF00, 0x000000};

constexpr int kFirstGlowingQuality = 4;
constexpr int kTopQuality = 5;

// Quality counts from 1, so quality 3 reads index 2 and gets text 0xFF00E4. Zero, negative numbers
// and 6 or more get kOtherColors, which keeps at() from throwing.
TextColors ColorsOf(int quality) {
    return quality >= 1 && quality <= Count(kQualityColors) ? kQualityColors.at(quality - 1) : kOtherColors;
}

Shared<Sprite> QualitySprite(std::string_view prefix, int quality) {
    return ResMgr::LoadAsset<Sprite>(Format("{0}{1}.png", prefix, quality));
}

std::string IconAddress(const Shared<EquipInfos>& item) {
    if (!item->IsJewel()) {
        // Quality is not part of this address, so items that differ only in quality share an icon.
        return Format("UIAssets/Equips/Role/{0}_{1}_{2}.png", item->equipType, item->subclassType, item->jurisdiction);
    }
    item->strUIIconPath();  // Fills in an old record.
    // Tests the field only after the accessor above has had its chance to fill it.
    if (!item->_strUIIconPath) {
        Log::Error("这部分代码不应该被执行, 因为兼容性而加入进来的");
        item->Set105Value({});
    }
    // The row holds the path without its extension.
    return QualityToInfo(item)->strUIIconPath + ".png";
}

}  // namespace

void GetTxtColor(int i, Color& txt, Color& outline) {
    txt = GetTxtColor(i);
    outline = Color::Hex(ColorsOf(i).outline);
}

Color GetTxtColor(int i) { return Color::Hex(ColorsOf(i).text); }

EquipUI GetEquipUIAsset(const Shared<EquipInfos>& infos) {
    Log::Info("EquipTools::获取物品UI显示资源");
    EquipUI pictures;
    pictures.bg = QualitySprite(ASSET_BGKEY, infos->quality);
    pictures.icon = ResMgr::LoadAsset<Sprite>(IconAddress(infos));
    pictures.qualityBg = QualitySprite("UIAssets/Equips/ChooseEquip/hero_img_6_", infos->quality);
    pictures.juBg = QualitySprite("UIAssets/Equips/Role/New/hero_img_12_", infos->quality);
    return pictures;
}

Shared<UIFXHander> GetGradeUIFX(const Shared<EquipInfos>& equip, int layer, Ref<SceneObject> parent, float _scale,
                                const std::string& _layer) {
    if (equip->quality < kFirstGlowingQuality) return nullptr;
    // Qualities above 5 borrow the glow of 5, because the overload below has names for 4 and 5
    // only.
    return GetGradeUIFX(std::min(equip->quality, kTopQuality), layer, parent, _scale, _layer);
}

Shared<UIFXHander> GetGradeUIFX(int quality, int layer, Ref<SceneObject> parent, float _scale,
                                const std::string& _layer) {
    std::string name;
    if (quality == kFirstGlowingQuality) name = UIEffectTools::EquipGrade4 + ToText(layer) + _layer;
    if (quality == kTopQuality) name = UIEffectTools::EquipGrade5 + ToText(layer) + _layer;
    return UIEffectTools::GetEffect(name, parent, _scale);
}

}  // namespace game::EquipTools
