/*
 * Reads the JSON form of a rectangle's place and of margins, and turns an alignment into a point.
 * `Placement::FromJson` works in a fixed order, because later steps build on earlier ones: the
 * anchors suggest a pivot, which may be overruled, and the inset comes last, as it needs the final
 * anchors, pivot and position.
 */
#include "engine/widgets/placement.h"

#include <array>

#include "engine/core/fields.h"
#include "engine/core/lists.h"

namespace engine {
namespace {

struct NamedAnchor {
    std::string_view name;
    float left, bottom, right, top;
};

constexpr NamedAnchor kAnchors[] = {
    {"top-left", 0, 1, 0, 1},       {"top", 0.5f, 1, 0.5f, 1},          {"top-right", 1, 1, 1, 1},
    {"left", 0, 0.5f, 0, 0.5f},     {"centre", 0.5f, 0.5f, 0.5f, 0.5f}, {"right", 1, 0.5f, 1, 0.5f},
    {"bottom-left", 0, 0, 0, 0},    {"bottom", 0.5f, 0, 0.5f, 0},       {"bottom-right", 1, 0, 1, 0},
    {"stretch", 0, 0, 1, 1},        {"stretch-top", 0, 1, 1, 1},        {"stretch-middle", 0, 0.5f, 1, 0.5f},
    {"stretch-bottom", 0, 0, 1, 0}, {"stretch-left", 0, 0, 0, 1},       {"stretch-centre", 0.5f, 0, 0.5f, 1},
    {"stretch-right", 1, 0, 1, 1},
};

// A key that `Placement::FromJson` reads has to stand here too, or it is refused.
constexpr std::array<std::string_view, 7> kKeys{"anchor", "pivot", "size", "width", "height", "at", "inset"};

/// A name, a point [x, y] or a span [left, bottom, right, top].
Rect ReadAnchors(const Json& json) {
    if (json.IsText()) {
        for (const NamedAnchor& anchor : kAnchors) {
            if (anchor.name == json.AsText()) return {{anchor.left, anchor.bottom}, {anchor.right, anchor.top}};
        }
        json.Fail(Format("there is no anchor '{0}'", json.AsText()));
    }
    // A point serves as both corners, so neither axis is stretched.
    if (json.Size() != 4) return {FromJson<Vec2>(json), FromJson<Vec2>(json)};
    const Vec4 span = FromJson<Vec4>(json);
    return {{span.x, span.y}, {span.z, span.w}};
}

/// On a stretched axis the margins shrink the rectangle; on another they keep it from the edge that it is anchored to.
void ApplyInset(Placement& placement, const Margins& inset, Axis axis) {
    const float low = inset.Low()[axis], high = inset.High()[axis];
    if (placement.anchorMin[axis] != placement.anchorMax[axis]) {
        // This replaces the size, even the default of 100 when there is no inset. With 10 as low,
        // 30 as high and a pivot of 0.5, it is -40, and the position moves by 10 - 20 = -10.
        placement.sizeDelta[axis] = -(low + high);
        placement.anchoredPosition[axis] += low - (low + high) * placement.pivot[axis];
    } else if (placement.anchorMin[axis] == 0) {
        placement.anchoredPosition[axis] += low;
    } else if (placement.anchorMin[axis] == 1) {
        placement.anchoredPosition[axis] -= high;
    }
}

}  // namespace

Vec2 AlignmentPoint(Alignment alignment) {
    // The order of the enum counts, three to a row from the top left: Right is 5, so x is 2 / 2 =
    // 1 and y is 1 - 1 / 2 = 0.5.
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

Margins Margins::FromJson(const Json& json) {
    if (json.Size() == 4) {
        // The name has to be qualified, as the member function of the same name hides the free
        // one.
        const Vec4 sides = engine::FromJson<Vec4>(json);
        return {sides.x, sides.y, sides.z, sides.w};
    }
    const Vec2 pair = engine::FromJson<Vec2>(json);
    return {pair.x, pair.y, pair.x, pair.y};
}

Placement Placement::FromJson(const Json& json) {
    if (json.IsText()) return FromJson(Json::Object({{"anchor", json}}));
    for (const Json::Member& member : json.Members()) {
        if (!Contains(kKeys, member.key)) member.value.Fail(Format("a rect has no '{0}'", member.key));
    }

    Placement placement;
    if (const Json* anchor = json.Find("anchor")) {
        const Rect anchors = ReadAnchors(*anchor);
        placement.anchorMin = anchors.min;
        placement.anchorMax = anchors.max;
    }
    for (const Axis axis : {kHorizontal, kVertical}) {
        const float anchor = placement.anchorMin[axis];
        // On an edge the pivot follows the anchor, so "top" gives (0.5, 1). A stretched axis keeps
        // 0.5.
        if (anchor == placement.anchorMax[axis] && (anchor == 0 || anchor == 1)) placement.pivot[axis] = anchor;
    }
    if (const Json* pivot = json.Find("pivot")) placement.pivot = ReadAnchors(*pivot).Center();
    if (const Json* size = json.Find("size")) ReadJson(*size, placement.sizeDelta);
    // Width and height are read after `size`, so they overrule it.
    if (const Json* width = json.Find("width")) placement.sizeDelta.x = width->AsFloat();
    if (const Json* height = json.Find("height")) placement.sizeDelta.y = height->AsFloat();
    if (const Json* at = json.Find("at")) ReadJson(*at, placement.anchoredPosition);
    const Margins inset = json.Has("inset") ? Margins::FromJson(json.At("inset")) : Margins{};
    for (const Axis axis : {kHorizontal, kVertical}) ApplyInset(placement, inset, axis);
    return placement;
}

}  // namespace engine
