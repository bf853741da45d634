/*
 * Pages lie at equal steps over the view's normalized range from 0 to 1. A drag halts the glide,
 * and its end picks a page for `ChangePage`, which sets the target that `Update` glides to. While
 * `stopMove` is set, none of this has an effect.
 */
#include "ui/input/scroll_view_group.h"

#include "engine/widgets/scroll_view.h"

namespace game {

REGISTER_COMPONENT(ScrollViewGroup);

namespace {
constexpr float kArrived = 0.001f;
}

void ScrollViewGroup::Describe(Fields& fields) {
    fields("scrollRect", scrollRect);
    fields("m_dragNum", m_dragNum);
}

Ref<ScrollView> ScrollViewGroup::View() const { return scrollRect ? scrollRect : GetComponent<ScrollView>(); }

void ScrollViewGroup::InitManager(int _allItemNum, int pageNum) {
    m_pageCount = _allItemNum;
    // Five pages lie 1/4 apart, so page 2 is at 0.5. A single page or none gets step 0, which
    // avoids dividing by zero.
    m_pageAreaSize = m_pageCount < 2 ? 0 : 1 / static_cast<float>(m_pageCount - 1);
    ChangePage(pageNum, true);
}

void ScrollViewGroup::ChangePage(int pageNum, bool isShowAnim) {
    if (stopMove) return;
    ChangePage2(pageNum);
    if (isShowAnim) {
        scrollNeedMove = true;
        scrollTargetValue = PagePosition();
        scrollMoveSpeed = 0;
    } else {
        View()->SetNormalizedPosition(kHorizontal, PagePosition());
    }
    // Also sent when the page stays the same, as after a drag too short to turn it.
    Object()->SendMessageUpwards("SelectBtn", {m_nowPage});
}

void ScrollViewGroup::ChangePage2(int num) {
    if (!stopMove) m_nowPage = Clamp(num, 0, std::max(m_pageCount - 1, 0));
}

void ScrollViewGroup::SetStop(bool stop) {
    stopMove = stop;
    View()->SetEnabled(!stop);
}

void ScrollViewGroup::Update() {
    if (stopMove || !scrollNeedMove) return;
    const float position = View()->NormalizedPosition(kHorizontal);
    // Once within 0.001 the glide ends, and this last frame sets the exact target.
    scrollNeedMove = std::abs(position - scrollTargetValue) >= kArrived;
    const float next = scrollNeedMove
                           ? SmoothDamp(position, scrollTargetValue, scrollMoveSpeed, SCROLL_SMOOTH_TIME, Time::Delta())
                           : scrollTargetValue;
    View()->SetNormalizedPosition(kHorizontal, next);
}

void ScrollViewGroup::OnBeginDrag(const PointerData&) {
    if (stopMove) return;
    scrollNeedMove = false;
    scrollTargetValue = 0;
}

void ScrollViewGroup::OnDrag(const PointerData& data) {
    if (!stopMove) View()->OnDrag(data);
}

void ScrollViewGroup::OnEndDrag(const PointerData&) {
    if (stopMove) return;
    const float offset = View()->NormalizedPosition(kHorizontal) - PagePosition();
    // With five pages and `m_dragNum` 1 the threshold is 0.025: from page 2 at 0.5, a release at
    // 0.53 turns to page 3. However long the drag, it turns one page at most.
    const bool turns = std::abs(offset) >= m_pageAreaSize / 10 * static_cast<float>(m_dragNum);
    ChangePage(m_nowPage + (turns ? static_cast<int>(Sign(offset)) : 0), true);
}

}  // namespace game
