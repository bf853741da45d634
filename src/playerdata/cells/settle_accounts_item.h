#pragma once

#include <string>

#include "foundation/prelude.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class AwardInfo;
class DropInfo;
class EquipInfos;
class PropInfo;
class UIFXHander;

/// A small cell for a piece of equipment, a stack of jewels or a possible drop ("UI/UIComp/SettleAccountsItem").
class SettleAccountsItem : public Component {
public:
    enum class SignInType { signIn, ValueFund, GrowUpFund, JewelCombin, None };
    using JewelClick = Action<Shared<EquipInfos>, int, Ref<SceneObject>>;

    void Describe(Fields& fields) override;

    /// Finds its parts, after moving under `parent` if there is one. Call it before anything else.
    void Init(Ref<SceneObject> parent = nullptr, float scale = 1);

    void Show(const Shared<EquipInfos>& equip, bool isX, int FXlayer);
    /// A tap gives `onClick` the jewel, its count and `sender`.
    void ShowCombinJewel(const Shared<EquipInfos>& equip, int num, bool isX, int FXlayer, JewelClick onClick,
                         Ref<SceneObject> sender);
    void SetNum(int n);
    /// Only for drops of equipment.
    void ChapterShow(const Shared<DropInfo>& dropInfo);
    /// `bg` is a frame's bare name and `icon` an address. A count of 1 is hidden; `iSk` puts an "x" before it.
    void ShowInfo(const std::string& bg, const std::string& icon, float value, bool iSk);
    /// Shows the icon, or else the caption `str`.
    void ShowIconText(const std::string& str, bool isIcon);

    void OnClickIconCB();
    void OnClickShowPropInfo();

    Ref<Image> bgImage;
    Ref<Image> iconImage;
    Ref<Image> _juLevelImage;  ///< The tier badge, which a template may leave out.
    Ref<Text> level;           ///< The count.
    Ref<Text> text;
    Ref<Text> _juLevelText;
    Ref<SceneObject> mayGet;
    Ref<Text> _mayGetText;
    Ref<SceneObject> mask;
    Ref<Text> day;
    Shared<AwardInfo> awardInfo;
    int id = 0;
    Shared<UIFXHander> uIFX;  ///< An effect of its owner's.
    Shared<PropInfo> propInfo;
    Shared<EquipInfos> equipInfos;
    JewelClick funClick;
    Ref<SceneObject> objJewel;
    int iNum = 0;
    Ref<SceneObject> objSelect;
    Ref<SceneObject> objUpgrade;
    SignInType signInType = SignInType::None;
    Shared<UIFXHander> uIFX_Equip;

private:
    void OnDisable() override { StopQualityEffect(); }
    void OnDestroy() override { StopQualityEffect(); }

    void ShowEquip(const Shared<EquipInfos>& equip, bool isX, int FXlayer);
    void ShowTier(Shared<Sprite> badge, int tier);
    void OpenAwardDetails();
    void StopQualityEffect();
};

}  // namespace game
