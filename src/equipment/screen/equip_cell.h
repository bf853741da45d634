#pragma once

#include "equipment/model/equip_tools.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The widgets that a worn slot's cell and a bag's cell share.
class EquipCell {
public:
    AllEquipType _equipType = AllEquipType::Weapon;
    int id = EquipUseInfo::kSlotId;
    Shared<EquipUseInfo> useInfo;  ///< Nothing while the slot is empty.

protected:
    void DescribeCell(Fields& fields);

    void ShowFilled(bool filled);
    /// Frame, icon and tier.
    void ShowPictures(const Shared<EquipInfos>& item);
    void ShowGlow(const Shared<EquipInfos>& item, int layer, float scale, const std::string& layerSuffix = {});
    void ReleaseGlow();
    /// Clicks, and switches off the red dot of the cell's slot.
    void AcknowledgeTap() const;

    Ref<SceneObject> _equipIcon;
    Ref<SceneObject> _noEquipIcon;
    Ref<Text> _equipLvText;
    Ref<Text> _juText;
    Ref<Image> _juIcon;
    Ref<Image> _equipBgImage;
    Ref<Image> _equipIconImage;
    Ref<Image> _equipNullIcon;
    Ref<SceneObject> _upgradeIcon;  ///< A slot may go without.
    EquipUI equipUI;
    Shared<UIFXHander> uIFX_Equip;
};

}  // namespace game
