/*
 * Captures a rectangle's layout into a list and puts a chosen entry back. Anchors and pivot are
 * saved as presets rather than as raw points, so a layout returns exactly only if it fits them.
 * Loading checks the index, then applies the entry in an order in which later values settle what
 * earlier ones touched.
 */
#include "ui/tools/rect_transform_setting.h"

#include "engine/widgets/rect_transform.h"

namespace game {

REGISTER_COMPONENT(RectTransformSetting);

// A pivot of (0.3, 0.3) fits no preset and is saved as `MiddleCenter`.
RectTransformData::RectTransformData(Ref<RectTransform> rectTransform, std::string dataDes)
    : DataDes(std::move(dataDes)),
      Pos(rectTransform->Object()->LocalPosition()),
      Width(rectTransform->SizeDelta().x),
      Height(rectTransform->SizeDelta().y),
      AnchorPresets(RectTransformExtensions::GetAnchorPresets(rectTransform)),
      AnchoredPosition(rectTransform->AnchoredPosition(), 0),
      PivotPresets(RectTransformExtensions::GetPivotPresets(rectTransform)),
      Rotation(rectTransform->Object()->LocalEulerAngles()),
      Scale(rectTransform->Object()->LocalScale()) {}

void RectTransformData::Describe(Fields& fields) {
    fields("DataDes", DataDes);
    fields("Pos", Pos);
    fields("Width", Width);
    fields("Height", Height);
    fields("AnchorPresets", AnchorPresets);
    fields("AnchoredPosition", AnchoredPosition);
    fields("PivotPresets", PivotPresets);
    fields("Rotation", Rotation);
    fields("Scale", Scale);
}

void RectTransformSetting::RecordRectTransformData() {
    const Ref<RectTransform> rectangle = GetComponent<RectTransform>();
    if (!rectangle) return Log::Info("不存在RectTransform组件！");
    // The label takes the count before the append, so the first entry is "Setting0" and numbering
    // restarts after a clear.
    RectTransformDatas.emplace_back(rectangle, "Setting" + ToText(Count(RectTransformDatas)));
}

void RectTransformSetting::LoadtSettingData(int index) {
    if (index >= 0 && index < Count(RectTransformDatas)) SetRectTransformProperty(RectTransformDatas.at(index));
}

void RectTransformSetting::SetRectTransformProperty(const RectTransformData& data) {
    const Ref<RectTransform> rectangle = RectTransform::Of(*Object());
    // `SetAnchor` takes whole numbers, so 12.7 becomes 12 and -3.9 becomes -3.
    RectTransformExtensions::SetAnchor(rectangle, data.AnchorPresets, TruncateToInt(data.AnchoredPosition.x),
                                       TruncateToInt(data.AnchoredPosition.y));
    RectTransformExtensions::SetPivot(rectangle, data.PivotPresets);
    // Comes after the anchored position, so this one decides where both describe the same place.
    Object()->SetLocalPosition(data.Pos);
    rectangle->SetSizeDelta({data.Width, data.Height});
    Object()->SetLocalEulerAngles(data.Rotation);
    Object()->SetLocalScale(data.Scale);
}

}  // namespace game
