/*
 * Translates between named presets and the anchor and pivot points of a rectangle, using one table
 * in both directions. The setters look a preset up and apply its points; the getters search for
 * the preset whose points match within a small tolerance. Pivots have no table of their own but
 * borrow the first nine rows.
 */
#include "ui/tools/rect_transform_extensions.h"

#include "engine/widgets/rect_transform.h"

namespace game::RectTransformExtensions {
namespace {

// Equal `min` and `max` pin the rectangle to a point; different ones stretch it, as
// `HorStretchTop` does from (0, 1) to (1, 1).
struct Anchors {
    AnchorPresets preset;
    Vec2 min, max;
};

/// The first nine are in the order of `PivotPresets` too.
const Anchors kAnchors[] = {
    {AnchorPresets::TopLeft, vTopLeft, vTopLeft},
    {AnchorPresets::TopCenter, vTopCenter, vTopCenter},
    {AnchorPresets::TopRight, vTopRight, vTopRight},
    {AnchorPresets::MiddleLeft, vMidLeft, vMidLeft},
    {AnchorPresets::MiddleCenter, vMidCenter, vMidCenter},
    {AnchorPresets::MiddleRight, vMidRight, vMidRight},
    {AnchorPresets::BottomLeft, vBottomLeft, vBottomLeft},
    {AnchorPresets::BottomCenter, vBottomCenter, vBottomCenter},
    {AnchorPresets::BottomRight, vBottomRight, vBottomRight},
    {AnchorPresets::HorStretchTop, vTopLeft, vTopRight},
    {AnchorPresets::HorStretchMiddle, vMidLeft, vMidRight},
    {AnchorPresets::HorStretchBottom, vBottomLeft, vBottomRight},
    {AnchorPresets::VertStretchLeft, vBottomLeft, vTopLeft},
    {AnchorPresets::VertStretchCenter, vBottomCenter, vTopCenter},
    {AnchorPresets::VertStretchRight, vBottomRight, vTopRight},
    {AnchorPresets::StretchAll, vBottomLeft, vTopRight},
};

// Uses the enum value as the row, so `MiddleLeft`, value 3, gives (0, 0.5). There is no range
// check here; callers must pass a listed value.
Vec2 PointOf(PivotPresets preset) { return kAnchors[static_cast<int>(preset)].min; }

// Compares the squared distance, so points less than 0.00001 apart count as equal.
bool SamePoint(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) < 1e-10f; }

}  // namespace

void SetAnchor(Ref<RectTransform> source, AnchorPresets allign, int offsetX, int offsetY) {
    // The offset is applied even if the preset has no row.
    source->SetAnchoredPosition(Vec2(offsetX, offsetY));
    const auto found = std::ranges::find(kAnchors, allign, &Anchors::preset);
    if (found != std::end(kAnchors)) source->SetAnchors(found->min, found->max);
}

void SetPivot(Ref<RectTransform> source, PivotPresets preset) {
    // Keeps a number cast to the enum from reading outside the table.
    if (Contains(EnumValues<PivotPresets>(), preset)) source->SetPivot(PointOf(preset));
}

AnchorPresets GetAnchorPresets(Ref<RectTransform> source) {
    for (const auto& [preset, min, max] : kAnchors) {
        if (SamePoint(source->AnchorMin(), min) && SamePoint(source->AnchorMax(), max)) return preset;
    }
    // Anchors from (0.2, 0.2) to (0.8, 0.8), for example, end up here.
    return AnchorPresets::MiddleCenter;
}

PivotPresets GetPivotPresets(Ref<RectTransform> source) {
    for (const PivotPresets preset : EnumValues<PivotPresets>()) {
        if (SamePoint(source->Pivot(), PointOf(preset))) return preset;
    }
    return PivotPresets::MiddleCenter;
}

}  // namespace game::RectTransformExtensions
