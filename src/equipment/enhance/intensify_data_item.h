#pragma once

#include "equipment/model/equip_infos.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// A row of the enhance screen: a line and what it will become, or a jewel socket.
class IntensifyDataItem : public Component {
public:
    /// One of the row's two columns.
    struct IntensifyItemStruct {
        IntensifyItemStruct() = default;
        explicit IntensifyItemStruct(Ref<SceneObject> column);

        void SetColors(Color line, Color difference) const;

        Ref<SceneObject> _trf;
        Ref<Text> _nameText;
        Ref<Text> _valueText;
        Ref<Text> _valueDesText;
    };

    /// `number` counts the rows from 1. With `effect` it flashes.
    void UpdateData(Shared<EquipDataItem> current, int tab, Shared<EquipDataItem> next, const Shared<EquipInfos>& item,
                    bool effect, int number);
    void ShowEffect();
    void Hide() { Object()->SetActive(false); }

    /// Also shows how much higher `comparison` is, if there is one and it is.
    static void UpdateItemStruct(const IntensifyItemStruct& column, bool shown, const Shared<EquipDataItem>& line = {},
                                 const Shared<EquipDataItem>& comparison = {});
    /// A line that is not open yet, with a note that says when it will be.
    static void UpdateItemStruct(const IntensifyItemStruct& column, const Shared<EquipDataItem>& line,
                                 const std::string& note);
    /// "+12.5%" for a value, and "(+12.5%)" for a difference.
    static std::string GetValue2(float value, bool percent, bool isValue);

private:
    void Awake() override;
    void ShowStarLine(int star, int number);

    IntensifyItemStruct left;
    IntensifyItemStruct right;
    Shared<EquipDataItem> leftItem;
    Shared<EquipDataItem> rightItem;
    Ref<SceneObject> icon;  ///< The arrow between the columns.
    Ref<RectTransform> rect;
    Ref<SceneObject> dataItemTrf;
    Ref<SceneObject> testTrf;  ///< The socket.
    Ref<SceneObject> updateEffect;
};

}  // namespace game
