#pragma once

#include <string>
#include <vector>

#include "ui/tools/rect_transform_extensions.h"

namespace game {

/// A rectangle's layout in terms of the presets.
struct RectTransformData {
    RectTransformData() = default;
    RectTransformData(Ref<RectTransform> rectTransform, std::string dataDes);
    void Describe(Fields& fields);

    std::string DataDes;  ///< A label.
    Vec3 Pos;
    float Width = 0;
    float Height = 0;
    game::AnchorPresets AnchorPresets = game::AnchorPresets::MiddleCenter;
    Vec3 AnchoredPosition;
    game::PivotPresets PivotPresets = game::PivotPresets::MiddleCenter;
    Vec3 Rotation;
    Vec3 Scale{1};
};

/// Switches its rectangle between a few layouts.
class RectTransformSetting : public Component {
public:
    void Describe(Fields& fields) override { fields("RectTransformDatas", RectTransformDatas); }

    /// Appends the present layout.
    void RecordRectTransformData();
    void ClearAllRectTransformData() { RectTransformDatas.clear(); }
    /// Does nothing if there is no such layout.
    void LoadtSettingData(int index);
    void SetRectTransformProperty(const RectTransformData& data);

    std::vector<RectTransformData> RectTransformDatas;
};

}  // namespace game
