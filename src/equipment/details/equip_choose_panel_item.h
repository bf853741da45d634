#pragma once

#include "equipment/model/equip_tools.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace game {

class EquipChooseDataChunkItem;
class EquipChooseDataItem;
class ModelShow;
class PropInfo;
class PropInfoConfig;

/// The card that shows one piece of equipment, one jewel or one prop in full, with what can be done with it.
class EquipChoosePanelItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Init();

    /// With `worn` it shows the slot's item; otherwise `infos`, compared with the slot's if there is one.
    void UpdateUI(const Shared<EquipInfos>& infos, const Shared<EquipUseInfo>& equipUse, bool worn);
    /// `isShow` only shows the prop, without a button.
    void UpdateUI(const Shared<PropInfo>& prop, bool isShow);
    void UpdateUIJewel(const Shared<EquipInfos>& jewel, bool isShow);

    /// Enhances, wears or uses what is shown.
    void OnClickLeftBtn();
    /// Leads to the decompose screen.
    void OnClickRightBtn();

    Ref<Text> titleLevelText;  ///< The level, or how many are owned.

private:
    Shared<EquipInfos> ShownItem() const { return isUse ? equipUseInfo->equipInfos : equipInfos; }

    void ShowEquipTitle();
    /// The title of a prop or a jewel.
    void ShowStackTitle(const std::string& model, int quality, const std::string& name, int count);
    void ShowTitle(const std::string& model, bool inSecondSlot, int quality);
    void ShowButtons(bool left, bool right);
    void ShowStars();
    void ShowBlocks();
    void Finish();
    void Rebuild();

    void Enhance();
    void Wear();
    void UseProp();

    Ref<Image> titleBg;
    Ref<Image> titleQuality;
    Ref<SceneObject> titleLevelIcon;
    Ref<RawImage> modelShow;
    Ref<Text> titleNameText;
    Ref<Text> titleQualityText;
    Ref<Text> titleLevelCapability;  ///< The power, or the name of a prop or jewel.
    Ref<Button> btnLeft;
    Ref<Text> btnLeftText;
    Ref<Button> btnRight;
    Ref<SceneObject> use;  ///< Marks a worn item.
    std::vector<Ref<SceneObject>> stars;
    Ref<SceneObject> objXunZhang;  ///< The star medal.
    Ref<SceneObject> effectsTrf;
    std::vector<Ref<SceneObject>> effects;                 ///< One for each quality.
    std::vector<Ref<EquipChooseDataChunkItem>> chunkItem;  ///< In the order of `DataItemType`, from `BaseData`.
    Ref<EquipChooseDataItem> dataItem;                     ///< The pattern of the blocks' rows.
    Ref<EquipChooseDataItem> baseDataItem1;
    Ref<EquipChooseDataItem> baseDataItem2;

    bool isEquip = false;
    bool isUse = false;
    Shared<EquipInfos> equipInfos;
    Shared<EquipUseInfo> equipUseInfo;
    Shared<PropInfo> propInfo;
    Shared<PropInfoConfig> propInfoConfig;
    EquipUI equipUI;
    Shared<ModelShow> modelShowF;
};

}  // namespace game
