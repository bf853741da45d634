#pragma once

#include "engine/animation/tween.h"
#include "ui/records/record_component.h"

namespace game {

/// Its object's local position, rotation and scale, which it can also glide between.
class TransfromRecord : public RecordComponent {
public:
    void Describe(Fields& fields) override;
    void Record(int index) override;

    /// Animates what differs between the current state and that one. `complete` waits only for a change of position.
    void ReadFromRecordWithTween(int index, float duration, Action<> complete = {}, Ease ease = kDefaultEase);
    /// A move jumps to its end and completes; turning and scaling stop where they are.
    void StopTween();

    std::vector<Vec3> LocPositions;
    std::vector<Quat> LocRotations;
    std::vector<Vec3> LocScales;

protected:
    void OnReadFromRecord(int index) override;

private:
    Tween posTewwn;
    Tween rotaTewwn;
    Tween scalTewwn;
};

/// The layout of its object's rectangle. Only `scale` may have fewer states than the rest.
class RectTransfromRecord : public RecordComponent {
public:
    void Describe(Fields& fields) override;
    void Record(int index) override;

    std::vector<Vec2> anchoredPosition;
    std::vector<Vec2> offsetMax;
    std::vector<Vec2> offsetMin;
    std::vector<Vec3> anchoredPosition3D;
    std::vector<Vec2> anchorMin;
    std::vector<Vec2> anchorMax;
    std::vector<Vec2> pivot;
    std::vector<Vec2> sizeDelta;
    std::vector<Vec3> scale;

protected:
    void OnReadFromRecord(int index) override;
};

}  // namespace game
