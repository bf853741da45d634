#pragma once

#include "playerdata/cells/prop_data.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class PropInfo;
class UIFXHander;

/// The item cell of every reward and item list ("UI/UIComp/PropItem_New"). `ItemTools::SetAwardItemValue` fills it.
class PropItem_New : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows and fills the cell. `index` is what a claim passes to its list.
    void InitItemData(PropData data, int index = 0);
    /// Applies the count and the claim, selection and upgrade switches that are not empty.
    void ChangeState(const PropData& change);
    void SetText();

    /// Claims the item if it can be claimed, and else opens its details.
    void OnClickItem();
    void OnClickIconCB();

    Ref<Image> img_bg;
    Ref<Image> img_icon;
    Ref<Image> img_jie;  ///< The tier badge.
    Ref<Image> img_nullIcon;
    Ref<Text> txt_levelAndNum;
    Ref<Text> txt_jie;
    Ref<SceneObject> obj_upgradeIcon;
    Ref<SceneObject> obj_Selected;
    Ref<SceneObject> obj_showX2;
    Ref<SceneObject> gird_FX;  ///< Effects go under it.

    Shared<UIFXHander> uifx;
    Shared<PropInfo> m_propInfo;
    Shared<EquipInfos> m_equipInfos;
    int Layer = 0;
    PropData m_PropData;
    int m_ID = 0;

    // What lists sort their cells by
    int powerRank = 0;
    int colorRank = 0;
    int levelRank = 0;

private:
    void ShowEmptySlot();
    /// Returns false if the description lacks its item.
    bool ShowItem();
    void ShowProp();
    void ShowEquip();
    void ShowNamedPictures();
    void ShowQualityEffect(int quality);
    void ShowClaimEffect(const std::string& effectName);
    void StopEffect();
    void Claim() const;
};

}  // namespace game
