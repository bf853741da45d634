#pragma once

#include <vector>

#include "engine/widgets/rect_transform.h"
#include "ui/lists/ui_componet.h"

namespace game {

/// The inner margins of a `UILoopList`.
struct Padding {
    void Describe(Fields& fields);

    float Left = 0, Right = 0, Top = 0, Bottom = 0;
};

/// Shows a long list or grid with a fixed number of pooled cells. It sits on a scroll view's content, whose pivot is
/// its top left corner; a cell's pivot is its centre.
class UILoopList : public Widget {
public:
    /// Lines of cells beyond those that fit in the viewport.
    static constexpr int EXPAND_SIZE = 4;

    NESTED_ENUM(GridAxis, Horizontal, Vertical);
    NESTED_ENUM(HorizontalOrder, LeftToRight, RightToLeft);
    NESTED_ENUM(VerticalOrder, TopToBottom, BottomToTop);
    /// Fills a cell in place of its own `UpdateDataItem`.
    using OnUpdateDataItemHandle = Action<const Any&, Ref<UIComponet>>;

    void Describe(Fields& fields) override;

    /// Shows the list with cells of class `T`, from its start. The list stays the caller's too, and a reversed order
    /// reverses it in place.
    template <class T = UIComponet, class Element>
    void BIndDataList(Shared<std::vector<Element>> iList, UIComType comType, OnUpdateDataItemHandle handle = {}) {
        const auto takeCell = [comType](Ref<SceneObject> content) -> Ref<UIComponet> {
            return UIComponet::CreateInstance<T>(comType, content);
        };
        BindData(iList ? MakeShared<ListOf<Element>>(iList) : nullptr, takeCell, handle);
    }
    /// The same with a copy of the list.
    template <class T = UIComponet, class Element>
    void BIndDataList(std::vector<Element> iList, UIComType comType, OnUpdateDataItemHandle handle = {}) {
        BIndDataList<T>(MakeShared<std::vector<Element>>(std::move(iList)), comType, handle);
    }

    /// Fills the cells in range again, after their elements have changed.
    void UpdateDataItem();
    /// Hands the cells that have left the range around that first visible index to the elements that have entered it.
    void UpdateDataItem(int curIndex);
    void RefreshDataItem();
    /// Lays the list out again, from its start, after the caller has changed its length.
    void AddData(const Any& obj = {});
    void RecyleAndClearList();

    Vec2 GetCellPosition(int dataIndex) const;
    Vec2 CalculContentSize() const;
    int CalculNeedCreatCellNum() const;
    /// The first visible element.
    int CurIndex() const;
    /// The elements that stay filled, both included.
    void ValidIndexRange(int curIndex, int& min, int& max) const;
    /// The cells that show an element.
    std::vector<Ref<UIComponet>> ValidListCom() const;

    bool IsBound() const { return isBind; }
    bool IsHorizontal() const { return StartAxis == GridAxis::Horizontal; }
    bool IsVertical() const { return StartAxis == GridAxis::Vertical; }
    int SignCoff() const { return IsVertical() ? 1 : -1; }
    Vec2 ViewPortSize() const;
    int CellCount() const { return DataList ? DataList->Size() : 0; }
    int CellCountPerRow() const { return LineCount(); }
    int CellCountPerColumn() const { return LineCount(); }
    static bool ConstraintCountIsVaild(int value) { return value > 0; }
    static bool ViewPortIsVaild(Ref<RectTransform> rect) { return static_cast<bool>(rect); }

    Ref<RectTransform> ViewPort;  ///< Its parent, unless given.
    game::Padding Padding;
    Vec2 CellSize{100};
    Vec2 Spacing;
    GridAxis StartAxis = GridAxis::Vertical;
    HorizontalOrder HorizontalSortSequence = HorizontalOrder::LeftToRight;
    VerticalOrder VerticalSortSequence = VerticalOrder::TopToBottom;
    int ConstraintCount = 1;  ///< The columns of a vertical list, or the rows of a horizontal one.

private:
    /// A bound list, whatever its elements are.
    struct List {
        virtual ~List() = default;
        virtual int Size() const = 0;
        virtual Any At(int index) const = 0;
        virtual void Reverse() = 0;
    };

    /// A list of elements of one type, shared with its owner.
    template <class Element>
    struct ListOf : List {
        explicit ListOf(Shared<std::vector<Element>> elements) : elements(std::move(elements)) {}
        int Size() const override { return Count(*elements); }
        Any At(int index) const override { return elements->at(index); }
        void Reverse() override { std::reverse(elements->begin(), elements->end()); }

        Shared<std::vector<Element>> elements;
    };

    using TakeCell = Delegate<Ref<UIComponet>(Ref<SceneObject>)>;

    void LateUpdate() override;
    void BindData(Shared<List> list, const TakeCell& takeCell, OnUpdateDataItemHandle handle);
    void ResizeContent();
    void ScrollToStart();
    void Assign(Ref<UIComponet> cell, int index);
    void Fill(Ref<UIComponet> cell);

    Axis ScrollAxis() const { return IsVertical() ? kVertical : kHorizontal; }
    bool IsReversed() const;
    int CellsPerLine() const;
    int LineCount() const { return (CellCount() + CellsPerLine() - 1) / CellsPerLine(); }
    float LeadingPadding() const { return IsVertical() ? Padding.Top : Padding.Left; }
    float LineStep() const { return (CellSize + Spacing)[ScrollAxis()]; }

    Shared<List> DataList;
    Vec2 _contentSize;
    int _createNum = 0;
    std::vector<Ref<UIComponet>> _listCom;
    std::vector<Ref<UIComponet>> _unUsedPool;  ///< Cells of this list that wait for an element.
    float _lastMoveX = 0;
    float _lastMoveY = 0;
    bool _openSync = false;
    OnUpdateDataItemHandle _overrideUpdateDataItemHandle;
    bool isBind = false;
};

}  // namespace game
