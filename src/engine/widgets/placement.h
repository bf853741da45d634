#pragma once

#include "engine/core/enum.h"
#include "engine/core/json.h"
#include "engine/core/maths.h"

namespace engine {

/// Also the index of that coordinate in a vector.
enum Axis { kHorizontal, kVertical };

NAMED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight);

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 AlignmentPoint(Alignment alignment);

/// A distance from each side. Content writes [left, top, right, bottom], [sides, top and bottom] or one number.
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Margins FromJson(const Json& json);
    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
    bool operator==(const Margins&) const = default;
};

/// Where a rectangle lies in its parent's. `FromJson` reads the `rect:` notation of docs/content.md.
struct Placement {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};      ///< Its size less the span between the anchors.
    Vec2 anchoredPosition{};  ///< From the pivot's point between the anchors to the pivot.

    static Placement FromJson(const Json& json);
};

}  // namespace engine
