/*
 * Pins down the arithmetic of rectangles and layout groups by spawning small YAML trees and
 * comparing screen boxes in pixels, with y growing upwards. The first tests move, resize and
 * reparent rectangles directly; the later ones let layout components place the children and
 * fitters size the parents. After a change to a laid-out tree the tests run a frame before they
 * look, or call Layouts::RebuildNow where the result is wanted at once.
 */
#include "engine/widgets/layout.h"

#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

using RectTest = WidgetFixture;
using LayoutTest = WidgetFixture;

TEST_F(RectTest, NotationPlacesTheRectangle) {
    // Insets run left, top, right, bottom: [10, 20, 30, 40] leaves 10 to 970 across and 40 to 980
    // up. The size is ignored along a stretched axis, and `at` adds to the inset, so the bottom
    // strip starts at 4 + 10 = 14.
    const std::pair<const char*, Vec4> cases[] = {
        {"{size: [200, 100]}", {400, 450, 600, 550}},
        {"stretch", {0, 0, 1000, 1000}},
        {"{anchor: stretch, size: 50, inset: [10, 20, 30, 40]}", {10, 40, 970, 980}},
        {"{anchor: top-right, size: 80, inset: 16}", {904, 904, 984, 984}},
        {"{anchor: stretch-bottom, height: 50, inset: [8, 4], at: [0, 10]}", {8, 14, 992, 64}},
        {"{anchor: top, pivot: centre, size: 100, width: 20}", {490, 950, 510, 1050}},
        {"{anchor: [0.1, 0.2, 0.3, 0.6]}", {100, 200, 300, 600}},
    };
    for (const auto& [rect, box] : cases) {
        EXPECT_THAT(Box(Show(std::string("rect: ") + rect)), Spans(box.x, box.y, box.z, box.w)) << rect;
    }
    EXPECT_THROW(Show("rect: {anchor: middle}"), Error);
    EXPECT_THROW(Show("rect: {sise: 3}"), Error);
}

TEST_F(RectTest, AMovedObjectKeepsItsNewAnchoredPositionThroughResizesAndCopies) {
    const auto parent =
        Show("{rect: {size: 200}, children: [{name: A, active: false, rect: {anchor: right, size: 20}}]}");
    const auto child = parent->At<RectTransform>("A");
    // The right anchor lies 100 from the parent's centre, so a local x of 70 reads as 70 - 100 =
    // -30. The child is inactive throughout, so the conversion can't depend on its being active.
    child->Object()->SetLocalPosition({70, 5, 0});
    EXPECT_THAT(child->AnchoredPosition(), IsAt(-30, 5));

    child->Object()->SetLocalPosition({60, 5, 0});
    EXPECT_THAT(Instantiate(child, parent)->AnchoredPosition(), IsAt(-40, 5));
    child->Object()->SetLocalPosition({50, 5, 0});
    // The anchor moves out to 200 and the child keeps its -50 from there, which gives 150.
    parent->GetComponent<RectTransform>()->SetSize({400, 200});
    EXPECT_THAT(child->Object()->LocalPosition(), IsAt(150, 5));

    child->Object()->SetLocalPosition({0, 0, 0});
    // The anchored position was -50 before the line above moved the child, so a setter that
    // compared with a stale value would wrongly skip this.
    child->SetAnchoredPosition({-50, 5});
    EXPECT_THAT(child->Object()->LocalPosition(), IsAt(150, 5));
}

TEST_F(RectTest, AnOffsetMovesOneCornerOnly) {
    const auto rect = Show("rect: {anchor: stretch, pivot: [0.2, 1], inset: 100}")->GetComponent<RectTransform>();
    rect->SetOffsetMin({10, 20});
    EXPECT_THAT(rect->ScreenRect(), Spans(10, 20, 900, 900));
    rect->SetOffsetMax({-30, -40});
    EXPECT_THAT(rect->ScreenRect(), Spans(10, 20, 970, 960));
}

TEST_F(RectTest, ANewParentKeepsEitherThePlaceOrTheAnchoredPosition) {
    const auto corner = Show("rect: {anchor: bottom-left, size: 200}");
    const auto kept = Show("rect: {anchor: top-right, size: 10}"), anchored = Instantiate(kept, canvas);
    kept->SetParent(corner);
    // The false keeps the anchored position instead of the place, so the copy lands in the top
    // right corner of its new parent, 190 to 200.
    anchored->SetParent(corner, false);
    EXPECT_THAT(Box(kept), Spans(990, 990, 1000, 1000));
    EXPECT_THAT(Box(anchored), Spans(190, 190, 200, 200));
}

TEST_F(RectTest, ACameraCanvasAgreesWithItsCameraAtAnyScreenSize) {
    for (const char* lens : {"{orthographic: true}", "{fieldOfView: 50}"}) {
        const auto root = Spawn(Format(R"(
children:
  - {{name: Eye, position: [3, 40, -7], rotation: [50, 90, 0], components: {{Camera: {0}}}}}
  - name: Sheet
    components: {{Canvas: {{mode: Camera, camera: "@../Eye"}}}}
    children: [{{name: Dot, rect: {{anchor: top, at: [100, -200]}}}}])",
                                       lens));
        engine->screenSize = {540, 779.5f};
        RunFrames();
        const Vec3 dot = root->At("Sheet/Dot")->Position();
        // The canvas is 1080 units wide on 540 pixels, a scale of 0.5. The dot is therefore at 270
        // + 100 / 2 = 320 across and 779.5 - 200 / 2 = 679.5 up.
        EXPECT_THAT(root->At<RectTransform>("Sheet")->Size(), IsAt(1080, 1559));
        EXPECT_THAT(root->At<Camera>("Eye")->WorldToScreenPoint(dot), IsAt(320, 679.5f));
        EXPECT_THAT(root->At<Canvas>("Sheet")->WorldToScreen(dot), IsAt(320, 679.5f));
    }
}

TEST_F(LayoutTest, AColumnFollowsItsChildren) {
    const auto column = Show(R"(
rect: {anchor: top, width: 200}
components: {VerticalLayout: {padding: 10, spacing: 5, align: TopLeft}, SizeFitter: {vertical: true}}
children:
  - {name: A, rect: {size: [50, 20]}}
  - {name: B, rect: {anchor: stretch-top, height: 30}}
  - {name: Free, rect: {size: 500}, components: {LayoutElement: {ignore: true}}})");
    // The height is 10 + 20 + 5 + 30 + 10 = 75, with Free left out.
    EXPECT_THAT(Box(column), Spans(400, 925, 600, 1000));
    EXPECT_THAT(Box(column->At("A")), Spans(410, 970, 460, 990));
    EXPECT_THAT(Box(column->At("B")), Spans(410, 935, 590, 965));

    column->At("B")->SetAsFirstSibling();
    RunFrames();
    EXPECT_THAT(Box(column->At("A")), Spans(410, 935, 460, 955));
    column->At("B")->SetActive(false);
    Instantiate(column->At("A"), column)->GetComponent<RectTransform>()->SetSize({50, 100});
    // No frame runs here. With B inactive and the copy counted, the height is 10 + 20 + 5 + 100 +
    // 10 = 145.
    Layouts::RebuildNow(column);
    EXPECT_THAT(Box(column), Spans(400, 855, 600, 1000));
    column->At("A")->Destroy();
    RunFrames(2);
    EXPECT_THAT(Box(column), Spans(400, 880, 600, 1000));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftOver) {
    const auto row = Show(R"(
rect: {size: [400, 40]}
components: {HorizontalLayout: {expandHeight: true}}
children:
  - {name: A, rect: {size: 100}}
  - {name: B, rect: {size: 999}, components: {LayoutElement: {flexible: [1, 0]}}}
  - {name: C, rect: {size: 999}, components: {LayoutElement: {flexible: [2, 0]}}})");
    // A keeps 100 of the 400, and the remaining 300 is split 1 to 2. The 999s have no effect.
    EXPECT_THAT(Box(row->At("B")), Spans(400, 480, 500, 520));
    EXPECT_THAT(Box(row->At("C")), Spans(500, 480, 700, 520));
}

TEST_F(LayoutTest, WrappedTextGrowsEveryLayoutAboveIt) {
    const auto list = Show(R"(
rect: {width: 200}
components: {VerticalLayout: {expandWidth: true}, SizeFitter: {vertical: true}}
children:
  - name: Row
    rect: {}
    components: {VerticalLayout: {padding: 10, expandWidth: true}, SizeFitter: {vertical: true}}
    children: [{name: Text, rect: {}, components: {Text: {text: 一二三, size: 40}, SizeFitter: {vertical: true}}}])");
    // One line of 50 and a padding of 20. The inner width of 180 holds four glyphs of 40, so the
    // nine below need three lines: 150 + 20 = 170.
    EXPECT_FLOAT_EQ(Box(list).Size().y, 70);
    list->At<Text>("Row/Text")->SetText("一二三四五六七八九");
    RunFrames();
    EXPECT_FLOAT_EQ(Box(list).Size().y, 170);
}

TEST_F(LayoutTest, AGridFitsItsColumnsToItsWidth) {
    const auto grid = Show(R"(
rect: {anchor: top, width: 340}
components: {GridLayout: {cellSize: [100, 50], spacing: [20, 10]}, SizeFitter: {vertical: true}}
children: [{name: "C{i}", repeat: 4, rect: {}}])");
    // Three columns need 3 x 100 + 2 x 20 = 340, exactly the width.
    EXPECT_THAT(Box(grid->At("C2")), Spans(570, 950, 670, 1000));
    EXPECT_THAT(Box(grid->At("C3")), Spans(330, 890, 430, 940));
    // One unit less leaves two columns, 220 wide and centred, so C3 moves to the second column at
    // 390 + 120 = 510.
    grid->GetComponent<RectTransform>()->SetSize(kHorizontal, 339);
    RunFrames();
    EXPECT_THAT(Box(grid->At("C3")), Spans(510, 890, 610, 940));
}

TEST_F(LayoutTest, NothingIsLaidOutWhileNothingChanges) {
    struct Counting : GridLayout {
        void Arrange(Axis axis) override {
            ++passes;
            GridLayout::Arrange(axis);
        }
        int passes = 0;
    };
    const auto grid = Show("{rect: {size: 300}, children: [{repeat: 3, rect: {size: 7}}]}")->AddComponent<Counting>();
    RunFrames(10);
    // One rebuild arranges both axes, hence 2; the other frames must add nothing.
    EXPECT_EQ(grid->passes, 2);
}

}  // namespace
}  // namespace engine::testing
