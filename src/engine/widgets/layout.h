#pragma once

#include <vector>

#include "engine/widgets/rect_transform.h"

namespace engine {

/// Layouts are worked out once a frame, and only those that something has marked.
namespace Layouts {

/// Lays out what depends on this object now, and with it everything else that was waiting.
void RebuildNow(Ref<SceneObject> object);
void RebuildWaiting();
/// What its layout element says, or else what its group or graphic needs, or else its present size.
float PreferredSize(RectTransform& rectangle, Axis axis);

}  // namespace Layouts

/// Overrules what a group or fitter would do with its object.
class LayoutElement : public Widget {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    bool ignore = false;  ///< The parent's group leaves it alone.
    Vec2 minSize;
    Vec2 maxSize;        ///< 0 for no limit.
    Vec2 preferredSize;  ///< 0 for its own.
    Vec2 flexible;       ///< Its share of the room left over in a row or column.
};

/// Gives its rectangle the size that its text, image or group prefers.
class SizeFitter : public Widget {
public:
    void Describe(Fields& fields) override;

    bool Fits(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
    void SetFit(bool width, bool height);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool horizontal = false;
    bool vertical = false;
};

/// Places the active children of its object.
class LayoutGroup : public Widget {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    const Margins& Padding() const { return padding; }
    void SetPadding(const Margins& value);
    void SetAlignment(Alignment value);

    virtual float PreferredSize(Axis axis) = 0;
    /// Sizes and places the children along one axis: first horizontally, then vertically.
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override;

    std::vector<Ref<RectTransform>> LaidOutChildren() const;
    /// Where something of that size starts when aligned inside the padding, from the left or from the top.
    float AlignedStart(Axis axis, float size) const;
    static void Place(RectTransform& child, Axis axis, float start, float size);
    void MarkDirty();

    Margins padding;
    Alignment alignment = Alignment::Centre;
};

/// A row or a column. A child keeps its own size, unless it has a fitter or a layout element.
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return spacing; }
    void SetSpacing(float value);

    float PreferredSize(Axis axis) override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayout(Axis direction) : direction(direction) {}

private:
    bool Expands(Axis axis) const { return axis == kHorizontal ? expandWidth : expandHeight; }
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis direction;
    float spacing = 0;
    /// Along the line the children share all the room equally; across it each takes all of it.
    bool expandWidth = false;
    bool expandHeight = false;
};

/// Lays its children out in a row.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(kHorizontal) {}
};

/// Lays its children out in a column.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(kVertical) {}
};

/// Cells of one size, row by row from the top.
class GridLayout : public LayoutGroup {
public:
    GridLayout() { alignment = Alignment::Top; }
    void Describe(Fields& fields) override;

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value);
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value);
    void SetColumns(int value);

    float PreferredSize(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    int ColumnsFor(int count) const;
    float Span(Axis axis, int cells) const;

    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 0;            ///< 0 for as many as fit.
    bool alignEachRow = false;  ///< A short last row is aligned by itself, not under the first cells.
};

}  // namespace engine
