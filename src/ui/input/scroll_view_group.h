#pragma once

#include "engine/widgets/pointer.h"
#include "foundation/prelude.h"

namespace engine {
class ScrollView;
}

namespace game {

/// Makes the horizontal scroll view on its object turn whole pages. Each change of page calls the method "SelectBtn",
/// with the page, on every component at or above it that offers one.
class ScrollViewGroup : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// Sets the number of pages, and glides to one.
    void InitManager(int _allItemNum, int pageNum = 0);
    void ChangePage(int pageNum, bool isShowAnim = true);
    /// Without moving the view or telling anyone.
    void ChangePage2(int num);
    /// Switches paging, and the view's own input, off or on.
    void SetStop(bool stop);
    int NowPage() const { return m_nowPage; }

    bool Handles(Gesture gesture) const override { return gesture == Gesture::Drag; }
    void OnBeginDrag(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;
    void OnEndDrag(const PointerData& data) override;

private:
    static constexpr float SCROLL_SMOOTH_TIME = 0.12f;

    void Update() override;
    Ref<ScrollView> View() const;
    float PagePosition() const { return m_pageAreaSize * static_cast<float>(m_nowPage); }

    Ref<ScrollView> scrollRect;  ///< Its object's own, unless given.
    int m_nowPage = 0;
    int m_pageCount = 0;
    int m_dragNum = 1;         ///< The tenths of a page that a drag must cover to turn it.
    float m_pageAreaSize = 0;  ///< A page's step in the normalized position.
    float scrollMoveSpeed = 0;
    bool scrollNeedMove = false;
    float scrollTargetValue = 0;
    bool stopMove = false;
};

}  // namespace game
