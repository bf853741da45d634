#pragma once

#include "foundation/prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

NAMED_ENUM(AnchorPresets, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottomCenter,
           BottomRight, BottomStretch, VertStretchLeft, VertStretchRight, VertStretchCenter, HorStretchTop,
           HorStretchMiddle, HorStretchBottom, StretchAll);
NAMED_ENUM(PivotPresets, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottomCenter,
           BottomRight);

/// The common anchors and pivots of a rectangle, by name.
namespace RectTransformExtensions {

inline const Vec2 vTopLeft{0, 1}, vTopCenter{0.5f, 1}, vTopRight{1, 1};
inline const Vec2 vMidLeft{0, 0.5f}, vMidCenter{0.5f, 0.5f}, vMidRight{1, 0.5f};
inline const Vec2 vBottomLeft{0, 0}, vBottomCenter{0.5f, 0}, vBottomRight{1, 0};

/// Also sets the anchored position. `BottomStretch` leaves the anchors as they are.
void SetAnchor(Ref<RectTransform> source, AnchorPresets allign, int offsetX = 0, int offsetY = 0);
void SetPivot(Ref<RectTransform> source, PivotPresets preset);

// Both give `MiddleCenter` when no preset fits.
AnchorPresets GetAnchorPresets(Ref<RectTransform> source);
PivotPresets GetPivotPresets(Ref<RectTransform> source);

}  // namespace RectTransformExtensions

}  // namespace game
