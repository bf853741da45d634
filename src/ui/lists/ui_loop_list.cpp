/*
 * Shows many elements with few cells by handing cells on as the content scrolls. `BindData` takes
 * enough cells for the viewport; after that a move of the content goes through `CurIndex` and
 * `ValidIndexRange` to a window of indices, and cells outside it pass to elements that lack one.
 * `_listCom` holds the cells in use and `_unUsedPool` the spare ones. A line is a row of a
 * vertical list or a column of a horizontal one.
 */
#include "ui/lists/ui_loop_list.h"

#include "engine/widgets/layout.h"
#include "ui/tools/rect_transform_extensions.h"

namespace game {

REGISTER_COMPONENT(UILoopList);

namespace {
// Of the `EXPAND_SIZE` 4 extra lines, 2 lie before the first visible line and so 2 are left after
// the viewport.
constexpr int kLinesKeptBefore = 2;
}

void Padding::Describe(Fields& fields) {
    fields("Left", Left);
    fields("Right", Right);
    fields("Top", Top);
    fields("Bottom", Bottom);
}

void UILoopList::Describe(Fields& fields) {
    fields("ViewPort", ViewPort);
    fields("Padding", Padding);
    fields("CellSize", CellSize);
    fields("Spacing", Spacing);
    fields("StartAxis", StartAxis);
    fields("HorizontalSortSequence", HorizontalSortSequence);
    fields("VerticalSortSequence", VerticalSortSequence);
    fields("ConstraintCount", ConstraintCount);
}

// Geometry

int UILoopList::CellsPerLine() const {
    // `LineCount` and `GetCellPosition` divide by this, so a 0 has to stop here.
    if (!ConstraintCountIsVaild(ConstraintCount)) throw Error(Object()->Path() + ": ConstraintCount must be above 0");
    return ConstraintCount;
}

bool UILoopList::IsReversed() const {
    return IsVertical() ? VerticalSortSequence == VerticalOrder::BottomToTop
                        : HorizontalSortSequence == HorizontalOrder::RightToLeft;
}

Vec2 UILoopList::ViewPortSize() const {
    return (ViewPortIsVaild(ViewPort) ? ViewPort : RectTransform::Of(*Object()->Parent()))->Size();
}

Vec2 UILoopList::GetCellPosition(int dataIndex) const {
    if (!IsVertical() && !IsHorizontal()) return {};
    const int line = dataIndex / CellsPerLine(), place = dataIndex % CellsPerLine();
    const Vec2 cell = IsVertical() ? Vec2(place, line) : Vec2(line, place);
    const Vec2 fromTopLeft = Vec2(Padding.Left, Padding.Top) + cell * (CellSize + Spacing) + CellSize / 2.f;
    return {fromTopLeft.x, -fromTopLeft.y};
}

Vec2 UILoopList::CalculContentSize() const {
    // Without this an empty list would get a size of minus one spacing, since n lines have n - 1
    // gaps.
    if (LineCount() == 0) return {};
    const Vec2 cells = IsVertical() ? Vec2(CellsPerLine(), LineCount()) : Vec2(LineCount(), CellsPerLine());
    const Vec2 margins{Padding.Left + Padding.Right, Padding.Top + Padding.Bottom};
    return margins + CellSize * cells + Spacing * (cells - 1.f);
}

// A viewport of 500 with a line step of 110 fits 5 lines, rounded up; with 4 extra and 3 columns
// that makes 27 cells. The list's length plays no part, so a short list has spare cells.
int UILoopList::CalculNeedCreatCellNum() const {
    const int visibleLines = CeilToInt((ViewPortSize()[ScrollAxis()] - LeadingPadding()) / LineStep());
    return CellsPerLine() * (visibleLines + EXPAND_SIZE);
}

int UILoopList::CurIndex() const {
    // Scrolling onwards moves a vertical list's content up, to positive y, but a horizontal one's
    // left, to negative x; the sign makes both count upwards.
    const float scrolled = static_cast<float>(SignCoff()) * Rectangle()->AnchoredPosition()[ScrollAxis()];
    return CellsPerLine() * TruncateToInt((scrolled - LeadingPadding()) / LineStep());
}

void UILoopList::ValidIndexRange(int curIndex, int& min, int& max) const {
    // For an empty list `last` is -1, which gives min 0 and max -1, so loops over the range do
    // nothing. With 100 elements, 3 columns and 27 cells, index 30 gives 24 to 50.
    const int last = CellCount() - 1;
    min = Clamp(curIndex - kLinesKeptBefore * CellsPerLine(), 0, std::max(last, 0));
    max = std::min(min + _createNum - 1, last);
}

std::vector<Ref<UIComponet>> UILoopList::ValidListCom() const {
    std::vector<Ref<UIComponet>> cells = _listCom;
    std::erase_if(cells, [](const Ref<UIComponet>& cell) { return !cell->IsValidInLoopList(); });
    return cells;
}

// Binding

void UILoopList::BindData(Shared<List> list, const TakeCell& takeCell, OnUpdateDataItemHandle handle) {
    isBind = true;
    // Has to come before the new handler is stored, because it clears the handler.
    RecyleAndClearList();
    DataList = std::move(list);
    _overrideUpdateDataItemHandle = std::move(handle);
    if (DataList && IsReversed()) DataList->Reverse();
    ResizeContent();

    Layouts::RebuildWaiting();  // A layout may still owe the viewport its size.
    _createNum = CalculNeedCreatCellNum();
    for (int index = 0; index < _createNum; ++index) {
        const Ref<UIComponet> cell = takeCell(Object());
        RectTransformExtensions::SetAnchor(cell->RectTran(), AnchorPresets::TopLeft, 0, 0);
        cell->RectTran()->SetSize(CellSize);
        Assign(cell, index);
    }
    ScrollToStart();
    _openSync = true;
}

void UILoopList::AddData(const Any&) {
    // The number of cells depends on the viewport and not on the length, so no new ones are taken.
    ResizeContent();
    if (DataList && IsReversed()) DataList->Reverse();
    ScrollToStart();
}

void UILoopList::RecyleAndClearList() {
    std::vector<Ref<UIComponet>> cells = std::exchange(_listCom, {});
    cells.insert(cells.end(), _unUsedPool.rbegin(), _unUsedPool.rend());
    _unUsedPool.clear();
    for (const Ref<UIComponet>& cell : cells) {
        if (cell) cell->Recycle();
    }
    _openSync = false;
    Rectangle()->SetSize(Vec2(0));
    _overrideUpdateDataItemHandle = nullptr;
}

void UILoopList::ResizeContent() {
    _contentSize = CalculContentSize();
    Rectangle()->SetSize(_contentSize);
}

/// A reversed list starts at the far end of its content.
void UILoopList::ScrollToStart() {
    const Axis axis = ScrollAxis();
    Vec2 position = Rectangle()->AnchoredPosition();
    // With content of 1000 and a viewport of 500, a reversed vertical list starts at y 500 and a
    // horizontal one at x -500.
    position[axis] = IsReversed() ? static_cast<float>(SignCoff()) * (_contentSize - ViewPortSize())[axis] : 0;
    Rectangle()->SetAnchoredPosition(position);
    RefreshDataItem();
}

// Recycling

void UILoopList::LateUpdate() {
    const Axis axis = ScrollAxis();
    if (_openSync && Rectangle()->AnchoredPosition()[axis] != Vec2(_lastMoveX, _lastMoveY)[axis]) RefreshDataItem();
}

void UILoopList::RefreshDataItem() {
    UpdateDataItem(CurIndex());
    _lastMoveX = Rectangle()->AnchoredPosition().x;
    _lastMoveY = Rectangle()->AnchoredPosition().y;
}

void UILoopList::UpdateDataItem(int curIndex) {
    int min = 0, max = 0;
    ValidIndexRange(curIndex, min, max);
    std::vector<int> wanted;
    for (int index = min; index <= max; ++index) wanted.push_back(index);

    // Backwards, because removing a cell shifts those behind it. Each match is struck off
    // `wanted`, so what remains has no cell yet: when the window goes from 0-26 to 3-29, cells 0
    // to 2 are freed for 27 to 29. Matching cells are not filled again.
    for (int i = Count(_listCom) - 1; i >= 0; --i) {
        const Ref<UIComponet> cell = _listCom.at(i);
        if (RemoveFirst(wanted, cell->DataIndex())) continue;
        _unUsedPool.push_back(cell);
        RemoveAt(_listCom, i);
    }
    for (const int index : wanted) {
        // After `RecyleAndClearList` the window can still hold indices although no cells are left.
        if (_unUsedPool.empty()) return;
        const Ref<UIComponet> cell = _unUsedPool.back();
        _unUsedPool.pop_back();
        Assign(cell, index);
    }
}

void UILoopList::UpdateDataItem() {
    RefreshDataItem();  // The content may have moved since the last frame's refresh.
    int min = 0, max = 0;
    ValidIndexRange(CurIndex(), min, max);
    for (int index = min; index <= max; ++index) {
        const auto cell = std::ranges::find(_listCom, index, [](const Ref<UIComponet>& c) { return c->DataIndex(); });
        if (cell == _listCom.end()) throw Error(Format("{0} has no cell for element {1}", Object()->Path(), index));
        Fill(*cell);
    }
}

void UILoopList::Assign(Ref<UIComponet> cell, int index) {
    _listCom.push_back(cell);
    // Sets the cell's `DataIndex`, which `Fill` reads, so it must come first.
    if (cell->SycnValidAndPositionInUILoopList(index, *this)) Fill(cell);
}

void UILoopList::Fill(Ref<UIComponet> cell) {
    const Any element = DataList->At(cell->DataIndex());
    if (_overrideUpdateDataItemHandle) return _overrideUpdateDataItemHandle(element, cell);
    cell->UpdateDataItem(element);
}

}  // namespace game
