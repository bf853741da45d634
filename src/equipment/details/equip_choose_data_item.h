#pragma once

#include "equipment/model/equip_infos.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One row of an item's details.
class EquipChooseDataItem : public Component {
public:
    /// `isShow` marks the line as better than the worn item's, and `isSuit` says that its suit is complete.
    void UpdateData(const EquipDataItem& line, bool isShow, bool isSuit);
    /// A negative value is left out. Without `isMayUse` it is a requirement that is not met.
    void ShowValue(const std::string& name, float value, bool isMayUse = true);
    /// A part of a suit.
    void ShowString(const std::string& name, bool isSatisfy);
    void Hide() { Object()->SetActive(false); }

private:
    void FindParts();
    void Show(bool withJewel, bool withValue);
    void ShowSocket(const EquipDataItem& line);

    Ref<Text> nameText;
    Ref<Text> valueText;
    Ref<SceneObject> icon;  ///< The arrow of a better line.
    Ref<SceneObject> fuse;  ///< A socket, which a row may go without.
};

/// The rows of one kind of line, under their title.
class EquipChooseDataChunkItem : public Component {
public:
    /// Without lines it hides. A line that beats its like in `compared` gets an arrow.
    void InitShow(const Shared<EquipInfos>& item, DataItemType type, EquipLines lines,
                  Ref<EquipChooseDataItem> rowTemplate, const EquipLines& compared, bool worn);
    void Hide();

private:
    void ShowSuitParts();
    void CreateDataItem(const EquipLines& compared);
    /// The first hidden row, or else a new one.
    Ref<EquipChooseDataItem> NextRow();

    Ref<Text> titleNameText;
    Ref<SceneObject> datas;
    std::vector<Ref<EquipChooseDataItem>> chooseDataItems;
    DataItemType ItemType = DataItemType::Default;
    EquipLines dataItems;
    Ref<EquipChooseDataItem> itmeObj;
    Shared<EquipInfos> equipInfos;
    bool suit = false;  ///< The whole suit is worn.
    bool isUse = false;
};

}  // namespace game
