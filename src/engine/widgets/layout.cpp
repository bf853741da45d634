/*
 * Sizes and places rectangles in rows, columns and grids. `LayoutQueue` collects marked rectangles
 * and rebuilds each from the top down, the whole tree horizontally and then vertically, so that a
 * height may depend on a width already settled. Each step fits a rectangle to its content, lets
 * its group arrange the children, and then goes into those with a group or fitter of their own.
 * Measuring runs the other way: a row or column works out its preferred size from what its
 * children want.
 */
#include "engine/widgets/layout.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout_queue.h"

namespace engine {

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(SizeFitter);
REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(GridLayout);

namespace {

/// One layout can mark another further down. More rounds than this mean that they mark each other.
constexpr int kMostRounds = 16;

template <class T>
Ref<T> Enabled(const RectTransform& rectangle) {
    const Ref<T> component = rectangle.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

bool IsIgnored(const RectTransform& rectangle) {
    const auto element = Enabled<LayoutElement>(rectangle);
    return element && element->ignore;
}

bool IsStretched(const RectTransform& rectangle, Axis axis) {
    return rectangle.AnchorMin()[axis] != rectangle.AnchorMax()[axis];
}

float Flexibility(const RectTransform& rectangle, Axis axis) {
    const auto element = Enabled<LayoutElement>(rectangle);
    return element ? element->flexible[axis] : 0;
}

float RoomToGrow(const RectTransform& rectangle, Axis axis, float size) {
    const auto element = Enabled<LayoutElement>(rectangle);
    if (!element || element->maxSize[axis] <= 0) return std::numeric_limits<float>::max();
    return std::max(element->maxSize[axis] - size, 0.f);
}

float NaturalSize(RectTransform& rectangle, Axis axis) {
    if (const auto group = Enabled<LayoutGroup>(rectangle)) return group->PreferredSize(axis);
    if (const auto graphic = Enabled<Graphic>(rectangle)) return graphic->PreferredSize(axis);
    return rectangle.Size()[axis];
}

/// The room that a child asks of its row or column, before any that is left over is shared out.
float WantedSize(RectTransform& child, Axis axis) {
    const auto fitter = Enabled<SizeFitter>(child);
    const auto element = Enabled<LayoutElement>(child);
    if ((fitter && fitter->Fits(axis)) || (element && element->preferredSize[axis] > 0)) {
        return Layouts::PreferredSize(child, axis);
    }
    if (!element) return child.Size()[axis];
    // The present size of a flexible child is what the last layout gave it, so it does not count,
    // or the child could not shrink again. One that is 300 wide with a minimum of 50 asks for 50.
    return std::max(element->minSize[axis], element->flexible[axis] > 0 ? 0 : child.Size()[axis]);
}

}  // namespace

void LayoutQueue::Add(RectTransform& top) {
    if (!std::exchange(top.layoutQueued, true)) waiting.emplace_back(top);
}

void LayoutQueue::Layout() {
    // A call from inside a layout returns at once; what it marked is taken up in a later round.
    if (std::exchange(running, true)) return;
    for (int round = 0; round < kMostRounds && !waiting.empty(); ++round) {
        for (const Ref<RectTransform>& top : std::exchange(waiting, {})) {
            if (!top) continue;
            // A parent may have gained a group since this was queued; that group has to place it,
            // so here it is only marked again.
            const bool inGroup = top->parent && top->parent->group;
            if (!inGroup) {
                Guard("layout", [&] {
                    Rebuild(*top, kHorizontal, false);
                    Rebuild(*top, kVertical, false);
                });
            }
            // The flag is up during the rebuild, so that the rebuild's own changes do not queue
            // this rectangle again. It has to be down before the new mark, or `Add` would drop it.
            top->layoutQueued = false;
            if (inGroup) top->MarkLayoutDirty();
        }
    }
    running = false;
}

void LayoutQueue::Rebuild(RectTransform& rectangle, Axis axis, bool sizedByParent) {
    // A parent's group has asked the fitter already, through `WantedSize`. Fitting again here
    // could undo a share of the room that the child was given.
    if (!sizedByParent && rectangle.fitter && rectangle.fitter->Fits(axis)) {
        rectangle.SetSize(axis, Layouts::PreferredSize(rectangle, axis));
    }
    if (!rectangle.group) return;
    rectangle.group->Arrange(axis);
    for (const Ref<SceneObject>& child : rectangle.Object()->Children()) {
        const auto below = child->IsActive() ? child->GetComponent<RectTransform>() : nullptr;
        if (below && (below->group || below->fitter)) Rebuild(*below, axis, !IsIgnored(*below));
    }
}

void Layouts::RebuildNow(Ref<SceneObject> object) {
    if (const auto rectangle = object->GetComponent<RectTransform>()) rectangle->MarkLayoutDirty();
    RebuildWaiting();
}

void Layouts::RebuildWaiting() { Engine::Get<LayoutQueue>().Layout(); }

float Layouts::PreferredSize(RectTransform& rectangle, Axis axis) {
    const auto element = Enabled<LayoutElement>(rectangle);
    if (!element) return NaturalSize(rectangle, axis);
    const float wanted = element->preferredSize[axis] > 0 ? element->preferredSize[axis] : NaturalSize(rectangle, axis);
    return Clamp(wanted, element->minSize[axis], element->maxSize[axis] > 0 ? element->maxSize[axis] : wanted);
}

void LayoutElement::Describe(Fields& fields) {
    fields("ignore", ignore);
    fields("minSize", minSize);
    fields("maxSize", maxSize);
    fields("preferredSize", preferredSize);
    fields("flexible", flexible);
}

void LayoutElement::OnFieldsChanged() {
    if (const auto rectangle = GetComponent<RectTransform>()) rectangle->MarkLayoutDirty();
}

void SizeFitter::Describe(Fields& fields) {
    fields("horizontal", horizontal);
    fields("vertical", vertical);
}

void SizeFitter::SetFit(bool width, bool height) {
    horizontal = width;
    vertical = height;
    Rectangle()->MarkLayoutDirty();
}

void SizeFitter::OnEnable() {
    // `Rebuild` looks only at this field, so it has to follow the enabling and disabling.
    Rectangle()->fitter = this;
    Rectangle()->MarkLayoutDirty();
}

void SizeFitter::OnDisable() {
    Rectangle()->fitter = nullptr;
    Rectangle()->MarkLayoutDirty();
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("align", alignment);
}

void LayoutGroup::OnFieldsChanged() { MarkDirty(); }
void LayoutGroup::OnChildrenChanged() { MarkDirty(); }

void LayoutGroup::OnEnable() {
    Rectangle()->group = this;
    MarkDirty();
}

void LayoutGroup::OnDisable() {
    Rectangle()->group = nullptr;
    MarkDirty();
}

void LayoutGroup::MarkDirty() {
    if (const auto rectangle = GetComponent<RectTransform>()) rectangle->MarkLayoutDirty();
}

void LayoutGroup::SetPadding(const Margins& value) {
    padding = value;
    MarkDirty();
}

void LayoutGroup::SetAlignment(Alignment value) {
    alignment = value;
    MarkDirty();
}

std::vector<Ref<RectTransform>> LayoutGroup::LaidOutChildren() const {
    std::vector<Ref<RectTransform>> children;
    for (const Ref<SceneObject>& child : Object()->Children()) {
        const auto rectangle = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (rectangle && !IsIgnored(*rectangle)) children.push_back(rectangle);
    }
    return children;
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    // This is negative if the content is too large, and centred content then sticks out equally at
    // both ends. With a width of 300, 10 of padding on each side and a size of 100, 180 is spare,
    // and centred content starts at 10 + 90 = 100.
    const float spare = Rectangle()->Size()[axis] - padding.Total()[axis] - size;
    const Vec2 point = AlignmentPoint(alignment);
    return axis == kHorizontal ? padding.left + spare * point.x : padding.top + spare * (1 - point.y);
}

// Anchors the child to the left or top edge, so that `sizeDelta` is its whole size. The position
// is that of the pivot: start 100 and size 50 with a pivot of 0.5 give 125 horizontally.
// Vertically it counts down from the top, so start 20 and size 40 give -40.
void LayoutGroup::Place(RectTransform& child, Axis axis, float start, float size) {
    Placement placement = child.GetPlacement();
    const float pivot = placement.pivot[axis];
    placement.anchorMin[axis] = placement.anchorMax[axis] = axis == kHorizontal ? 0 : 1;
    placement.sizeDelta[axis] = size;
    placement.anchoredPosition[axis] = axis == kHorizontal ? start + size * pivot : -start - size * (1 - pivot);
    child.SetPlacement(placement);
}

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
    fields("expandWidth", expandWidth);
    fields("expandHeight", expandHeight);
}

void LinearLayout::SetSpacing(float value) {
    spacing = value;
    MarkDirty();
}

float LinearLayout::PreferredSize(Axis axis) {
    const auto children = LaidOutChildren();
    float size = 0;
    if (axis == direction) {
        for (const auto& child : children) size += WantedSize(*child, axis);
        // An empty row has no gaps rather than -1. Three children of 50 with a spacing of 10 make
        // 150 + 20 = 170.
        size += spacing * static_cast<float>(std::max(Count(children) - 1, 0));
    } else {
        for (const auto& child : children) {
            // A stretched child takes its size from the group, so counting it would go round in a
            // circle.
            if (!IsStretched(*child, axis)) size = std::max(size, WantedSize(*child, axis));
        }
    }
    return size + padding.Total()[axis];
}

void LinearLayout::Arrange(Axis axis) { axis == direction ? ArrangeAlong() : ArrangeAcross(axis); }

// Shares out by flexibility what the children leave over. With 300 of room, a spacing of 10, a
// fixed child of 100 and two with shares 1 and 2 and no minimum, 120 is used and the other 180 is
// split into 60 and 120. What a maximum cuts off a share goes to no other child but stays spare
// for the alignment.
void LinearLayout::ArrangeAlong() {
    const auto children = LaidOutChildren();
    std::vector<float> sizes, shares;
    float used = spacing * static_cast<float>(Count(children) - 1), allShares = 0;
    for (const auto& child : children) {
        // Expanding children start from nothing with equal shares, so their minimum and own size
        // do not count; a maximum still does.
        used += sizes.emplace_back(Expands(direction) ? 0 : WantedSize(*child, direction));
        allShares += shares.emplace_back(Expands(direction) ? 1 : Flexibility(*child, direction));
    }

    const float room = Rectangle()->Size()[direction] - padding.Total()[direction];
    const float shared = allShares > 0 ? std::max(room - used, 0.f) : 0;
    for (int i = 0; i < Count(children) && shared > 0; ++i) {
        const float growth = std::min(shared * shares[i] / allShares, RoomToGrow(*children[i], direction, sizes[i]));
        sizes[i] += growth;
        used += growth;
    }
    float start = AlignedStart(direction, used);
    for (int i = 0; i < Count(children); ++i) {
        Place(*children[i], direction, start, sizes[i]);
        start += sizes[i] + spacing;
    }
}

void LinearLayout::ArrangeAcross(Axis axis) {
    const float room = Rectangle()->Size()[axis] - padding.Total()[axis];
    for (const auto& child : LaidOutChildren()) {
        if (IsStretched(*child, axis)) {
            Placement placement = child->GetPlacement();
            // The anchors stay, and the padding is cut off the span between them: 10 on the left
            // and 30 on the right with a pivot of 0.5 give a size of -40 and a position of 10 - 20
            // = -10.
            placement.sizeDelta[axis] = -padding.Total()[axis];
            placement.anchoredPosition[axis] = padding.Low()[axis] + placement.sizeDelta[axis] * placement.pivot[axis];
            child->SetPlacement(placement);
        } else {
            const float size = Expands(axis) || Flexibility(*child, axis) > 0 ? room : WantedSize(*child, axis);
            Place(*child, axis, AlignedStart(axis, size), size);
        }
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("columns", columns);
    fields("alignEachRow", alignEachRow);
}

void GridLayout::SetCellSize(Vec2 value) {
    cellSize = value;
    MarkDirty();
}

void GridLayout::SetSpacing(Vec2 value) {
    spacing = value;
    MarkDirty();
}

void GridLayout::SetColumns(int value) {
    columns = value;
    MarkDirty();
}

int GridLayout::ColumnsFor(int count) const {
    if (columns > 0) return columns;
    constexpr float kSlack = 0.01f;
    const float step = cellSize.x + spacing.x;
    if (step <= 0) return std::max(count, 1);
    // The last column has no gap after it, so one spacing is added: 320 of room with cells of 100
    // and a spacing of 10 gives 330 / 110 = 3. The slack keeps a rounding error from losing a
    // column, and the callers divide by the result, so it is at least 1.
    return std::max(FloorToInt((Rectangle()->Width() - padding.Total().x + spacing.x + kSlack) / step), 1);
}

float GridLayout::Span(Axis axis, int cells) const {
    return cells > 0 ? (cellSize[axis] + spacing[axis]) * static_cast<float>(cells) - spacing[axis] : 0;
}

float GridLayout::PreferredSize(Axis axis) {
    const int count = Count(LaidOutChildren());
    const int across = ColumnsFor(count);
    // Rows are rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3. Without a fixed number
    // the columns come from the present width, so that has to be settled before the height is
    // asked for.
    return padding.Total()[axis] + Span(axis, axis == kHorizontal ? across : (count + across - 1) / across);
}

void GridLayout::Arrange(Axis axis) {
    const auto children = LaidOutChildren();
    const int count = Count(children), across = ColumnsFor(count), rows = (count + across - 1) / across;
    for (int i = 0; i < count; ++i) {
        const int row = i / across, column = i % across;
        // Only the last row can be shorter: of 7 children in 3 columns it holds 1, which is then
        // aligned as a row of 1.
        const int rowLength = alignEachRow ? std::min(across, count - row * across) : across;
        const float first = AlignedStart(axis, Span(axis, axis == kHorizontal ? rowLength : rows));
        const auto steps = static_cast<float>(axis == kHorizontal ? column : row);
        Place(*children[i], axis, first + (cellSize[axis] + spacing[axis]) * steps, cellSize[axis]);
    }
}

}  // namespace engine
