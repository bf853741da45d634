/*
 * Records an object's transform, or the layout of its rectangle, as parallel lists indexed by
 * state. A plain read jumps to a state, while `ReadFromRecordWithTween` glides there with up to
 * three separate tweens. Both stop the earlier tweens first, so that two animations never drive
 * the same object.
 */
#include "ui/records/transfrom_records.h"

#include "engine/widgets/rect_transform.h"
#include "foundation/util/game_frame_tools.h"

namespace game {

using GameFrameTools::SetOrAdd;

REGISTER_COMPONENT(TransfromRecord);
REGISTER_COMPONENT(RectTransfromRecord);

void TransfromRecord::Describe(Fields& fields) {
    RecordComponent::Describe(fields);
    fields("LocPositions", LocPositions);
    fields("LocRotations", LocRotations);
    fields("LocScales", LocScales);
}

void TransfromRecord::Record(int index) {
    SetOrAdd(LocPositions, index, Object()->LocalPosition());
    SetOrAdd(LocRotations, index, Object()->LocalRotation());
    SetOrAdd(LocScales, index, Object()->LocalScale());
}

void TransfromRecord::OnReadFromRecord(int index) {
    // A glide still running would otherwise write over the values set below.
    StopTween();
    Object()->SetLocalPosition(LocPositions.at(index));
    Object()->SetLocalRotation(LocRotations.at(index));
    Object()->SetLocalScale(LocScales.at(index));
}

void TransfromRecord::StopTween() {
    // The member is emptied before `Complete` runs the callback, so a callback that comes back to
    // this record does not complete the same tween again.
    std::exchange(posTewwn, {}).Complete();
    rotaTewwn.Kill();
    scalTewwn.Kill();
}

void TransfromRecord::ReadFromRecordWithTween(int index, float duration, Action<> complete, Ease ease) {
    // Written as a negation so that NaN takes this path too, along with zero and negative
    // durations.
    if (!(duration > 0)) {
        ReadFromRecord(index);
        return complete();
    }
    StopTween();
    // Compares the two stored states, not the object's present pose, and needs `CurrentIndex` to
    // still name the state being left. If states 0 and 1 differ only in position, just the move
    // tween is created.
    const auto differs = [&](const auto& states) { return states.at(CurrentIndex) != states.at(index); };
    const bool moves = differs(LocPositions);
    if (moves) {
        posTewwn = Tweens::LocalMove(Object(), LocPositions.at(index), duration).SetEase(ease).OnComplete(complete);
    }
    if (differs(LocRotations))
        rotaTewwn = Tweens::LocalRotate(Object(), LocRotations.at(index), duration).SetEase(ease);
    if (differs(LocScales)) scalTewwn = Tweens::Scale(Object(), LocScales.at(index), duration).SetEase(ease);
    if (!moves) complete();
    CurrentIndex = index;
}

void RectTransfromRecord::Describe(Fields& fields) {
    RecordComponent::Describe(fields);
    fields("anchoredPosition", anchoredPosition);
    fields("offsetMax", offsetMax);
    fields("offsetMin", offsetMin);
    fields("anchoredPosition3D", anchoredPosition3D);
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("sizeDelta", sizeDelta);
    fields("scale", scale);
}

void RectTransfromRecord::Record(int index) {
    const Ref<RectTransform> rectangle = GetComponent<RectTransform>();
    SetOrAdd(anchoredPosition, index, rectangle->AnchoredPosition());
    SetOrAdd(offsetMax, index, rectangle->OffsetMax());
    SetOrAdd(offsetMin, index, rectangle->OffsetMin());
    SetOrAdd(anchoredPosition3D, index, rectangle->AnchoredPosition3D());
    SetOrAdd(anchorMin, index, rectangle->AnchorMin());
    SetOrAdd(anchorMax, index, rectangle->AnchorMax());
    SetOrAdd(pivot, index, rectangle->Pivot());
    SetOrAdd(sizeDelta, index, rectangle->SizeDelta());
    SetOrAdd(scale, index, Object()->LocalScale());
}

// Later setters win where lists describe the same thing: `anchoredPosition3D` follows
// `anchoredPosition` and the offsets, and `sizeDelta` comes after them all.
void RectTransfromRecord::OnReadFromRecord(int index) {
    const Ref<RectTransform> rectangle = GetComponent<RectTransform>();
    rectangle->SetAnchoredPosition(anchoredPosition.at(index));
    rectangle->SetOffsetMax(offsetMax.at(index));
    rectangle->SetOffsetMin(offsetMin.at(index));
    rectangle->SetAnchoredPosition3D(anchoredPosition3D.at(index));
    rectangle->SetAnchorMin(anchorMin.at(index));
    rectangle->SetAnchorMax(anchorMax.at(index));
    rectangle->SetPivot(pivot.at(index));
    rectangle->SetSizeDelta(sizeDelta.at(index));
    // With three layouts and one scale, state 0 sets the scale, and states 1 and 2 leave it as it
    // is. A negative index has already thrown above.
    if (index < Count(scale)) Object()->SetLocalScale(scale.at(index));
}

}  // namespace game
