/*
 * Drives paging, press tracking and click-through with a simulated pointer. Paging tests build a
 * row with Pages, swipe it, and compare the page number reported to a marker on the canvas with
 * the resting position of the content. The pointer tests count what a component reports or lets
 * through.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/events/event_center.h"
#include "ui/input/event_permeate.h"
#include "ui/input/pointer_handle_event.h"
#include "ui/input/scroll_view_group.h"
#include "ui/ui_fixture.h"

namespace game {

class PageMarks : public Component {
public:
    // The tests do not call SelectBtn themselves; it is reached by this registered name, so
    // renaming it would leave page at -1.
    void Describe(Fields& fields) override { fields.Method("SelectBtn", this, &PageMarks::SelectBtn); }
    void SelectBtn(int value) { page = value; }

    int page = -1;
};

namespace {

using Kind = PointerInput::Kind;

class Paging : public UiFixture {
protected:
    /// Pages are 400 wide.
    Ref<ScrollViewGroup> Pages(int count, int start) {
        const auto view = Show(Format(R"(
use: UI/Kit/ScrollRow
with: {{spacing: 0, padding: 0}}
rect: {{size: 400}}
components: {{ScrollViewGroup: {{}}}}
children: [{{name: "Viewport/Content/Page{{i}}", repeat: {0}, rect: {{size: 400}}}}])",
                                      count));
        content = view->At<RectTransform>("Viewport/Content");
        const auto pages = view->GetComponent<ScrollViewGroup>();
        pages->InitManager(count, start);
        RunSeconds(1);
        return pages;
    }

    // Pull leaves the pointer down, so the swipe needs its own Up; the second that follows lets
    // the content settle.
    void Swipe(float way) {
        Pull({500, 500}, {500 + way, 500});
        Post(Kind::Up, {500 + way, 500});
        RunSeconds(1);
    }

    Ref<PageMarks> marks = canvas->AddComponent<PageMarks>();
    Ref<RectTransform> content;
};

TEST_F(Paging, ALongDragTurnsThePageAndAShortOneGlidesBack) {
    const auto pages = Pages(5, 2);
    // From page 2, 30 pixels glide back, 90 turn to 3 and then 4, 190 at the last page change
    // nothing, and 90 to the right return to 3.
    for (const auto& [way, page] : {std::pair(-30.f, 2), {-90.f, 3}, {-90.f, 4}, {-190.f, 4}, {90.f, 3}}) {
        Swipe(way);
        EXPECT_EQ(marks->page, page) << way;
        EXPECT_THAT(content->AnchoredPosition(), IsAt(-400 * page, 0)) << way;
    }
    // While stopped, neither the swipe nor ChangePage moves the content from page 3, at -400 * 3 =
    // -1200.
    pages->SetStop(true);
    Swipe(190);
    pages->ChangePage(0);
    EXPECT_THAT(content->AnchoredPosition(), IsAt(-1200, 0));
}

TEST_F(Paging, ASinglePageStaysWhereItIs) {
    // Start page 3 does not exist in a row of one; the page reported has to be 0.
    Pages(1, 3);
    Swipe(-150);
    EXPECT_EQ(marks->page, 0);
    EXPECT_THAT(content->AnchoredPosition(), IsAt(0, 0));
}

using Pointing = UiFixture;

TEST_F(Pointing, LosingTheFocusInterruptsThePressAndThenTheDrag) {
    const auto handle = Show("rect: stretch\ncomponents: {PointerHandleEvent: {}}")->GetComponent<PointerHandleEvent>();
    int held = 0;
    std::vector<PointerInterruptType> interrupts;
    handle->OnDownUnderway = [&] { ++held; };
    handle->OnInterrupt += [&](PointerInterruptType type) { interrupts.push_back(type); };
    Pull({100, 100}, {300, 300});
    EXPECT_EQ(held, 6);

    engine->SetFocused(false);
    RunFrames(3);
    EXPECT_EQ(held, 6);
    EXPECT_THAT(interrupts, ElementsAre(PointerInterruptType::InterruptDown, PointerInterruptType::InterruptDrag));
}

TEST_F(Pointing, ACoverLetsOneClickThroughToItsTarget) {
    const auto button = Show("rect: {size: 100}\ncomponents: {Button: {}}");
    const auto cover = Show("rect: stretch\ncomponents: {EventPermeate: {}}")->GetComponent<EventPermeate>();
    int presses = 0, announced = 0;
    button->GetComponent<Button>()->onClick += [&] { ++presses; };
    EventCenter::Addlistener(MyEventType::GuideTargetClicked, Action<>(this, [&] { ++announced; }));

    cover->SetTarget(button);
    Click({100, 100});
    EXPECT_EQ(presses, 0);
    // The button lies around the centre, so the click at 100 missed it. The first click here
    // passes and uses up the target; the second stays on the cover.
    Click({500, 500});
    Click({500, 500});
    EXPECT_EQ(std::pair(presses, announced), std::pair(1, 1));
}

}  // namespace
}  // namespace game
