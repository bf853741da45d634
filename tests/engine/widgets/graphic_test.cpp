/*
 * Checks how text is broken into lines, fitted and coloured, how images are cut, and when widget
 * meshes are rebuilt. Most tests stop at the layout or the mesh, where positions and areas can be
 * worked out by hand; the last paints a whole widget tree and samples its pixels. Markup stays in
 * the character list without a visible glyph, so character indices count the raw text.
 */
#include "engine/render/render_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using GraphicTest = WidgetFixture;

std::vector<std::string> Lines(std::string_view text, float width) {
    const TextLayout layout = TextLayout::Make(text, {.fontSize = 20}, {width, 0});
    std::vector<std::string> lines;
    for (int i = 0; i < layout.visibleCount; ++i) {
        // A line opens when the loop reaches its first character. The count is compared first, so
        // nothing is read past the last line. Characters without a glyph, such as markup and line
        // breaks, add nothing, which is how an empty line stays "".
        if (Count(lines) < Count(layout.lines) && layout.lines[lines.size()].firstCharacter == i) lines.emplace_back();
        if (const char32_t glyph = layout.characters[i].glyph) lines.back() += EncodeUtf8({&glyph, 1});
    }
    return lines;
}

float Area(const UiMesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
        const Vec3 corner = mesh.vertices[i].position;
        area += Length(Cross(mesh.vertices[i + 1].position - corner, mesh.vertices[i + 2].position - corner)) / 2;
    }
    return area;
}

TEST(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    EXPECT_THAT(Lines("alpha beta gamma", 120), ElementsAre("alpha beta ", "gamma"));
    EXPECT_THAT(Lines("a\n\nb", 100), ElementsAre("a", "", "b"));
    // At a font size of 20 each of these characters is 20 wide, so three fit into 60.
    EXPECT_THAT(Lines("一二三四五", 60), ElementsAre("一二三", "四五"));
    // A comma may not begin a line, so the character before it moves down too. In the next case an
    // opening bracket may not end one.
    EXPECT_THAT(Lines("一二三，四", 60), ElementsAre("一二", "三，四"));
    EXPECT_THAT(Lines("一二（三）", 60), ElementsAre("一二", "（三）"));
    EXPECT_THAT(Lines("一二100%", 70), ElementsAre("一二", "100%"));
    EXPECT_THAT(Lines("<color=#FF0000>一二</color>三", 60), ElementsAre("一二三"));
    // A line takes at least one character, however narrow the box is.
    EXPECT_THAT(Lines("一二", 5), ElementsAre("一", "二"));
    // Tags that are unknown, malformed or never opened remain as text. A width of 0 sets no limit.
    EXPECT_THAT(Lines("a<b <color=#GG0000>c</size>", 0), ElementsAre("a<b <color=#GG0000>c</size>"));
}

TEST(TextLayoutTest, ShrinksToFitAndKnowsWhenThatFails) {
    const TextStyle fitting{.fontSize = 40, .minFontSize = 20};
    EXPECT_EQ(TextLayout::Make("一二三四", fitting, {160, 50}).fontSize, 40);
    // Four characters at 30 fill the width of 120 exactly, in one line.
    EXPECT_EQ(TextLayout::Make("一二三四", fitting, {120, 50}).fontSize, 30);
    EXPECT_FALSE(TextLayout::Make("一二三四", fitting, {120, 50}).overflows);
    // Even at the smallest size they need 80 by one line or 40 by two, and the box has neither the
    // width nor the height.
    EXPECT_TRUE(TextLayout::Make("一二三四", fitting, {70, 25}).overflows);
    EXPECT_EQ(TextLayout::Make("Unbreakable", fitting, {180, 500}).lines.size(), 1);
    EXPECT_TRUE(TextLayout::Make("一二三四", {.fontSize = 40, .wrap = false}, {120, 500}).overflows);

    const TextLayout cut = TextLayout::Make("一二三四五", {.fontSize = 20, .truncate = true}, {40, 50});
    // Two characters fit on a line and two lines of about 25 fit into 50, so the fifth character
    // is dropped.
    EXPECT_EQ(cut.visibleCount, 4);
    EXPECT_TRUE(cut.overflows);
}

TEST(TextLayoutTest, AlignsEachLineWithoutItsTrailingBlanks) {
    const TextLayout layout =
        TextLayout::Make("一二  \n三", {.fontSize = 20, .alignment = Alignment::TopRight}, {100, 200});
    // The box is centred on 0 and ends at x = 50. Two characters take 40 and start at 10, which
    // holds only if the blanks after them aren't counted. Character 5 is the one after the line
    // break.
    EXPECT_FLOAT_EQ(layout.characters[0].cursor.x, 10);
    EXPECT_FLOAT_EQ(layout.characters[5].cursor.x, 30);
    EXPECT_NEAR(layout.characters[0].cursor.y, 80, 1);
    EXPECT_NEAR(layout.characters[5].cursor.y, 55, 1);
}

TEST_F(GraphicTest, TextHasAQuadForEachCharacterInTheColourAndSizeOfItsMarkup) {
    const auto text = Show(R"(
rect: {size: 400}
components: {Text: {text: "<color=#00FF00>一</color><size=56>一</size>", size: 28, color: "#FF000080"}})")
                          ->GetComponent<Text>();
    const auto& vertices = text->GetMesh().vertices;
    ASSERT_EQ(vertices.size(), 6 * DecodeUtf8(text->GetText()).size());
    const auto width = [&](int index) { return vertices[6 * index + 2].position.x - vertices[6 * index].position.x; };
    // The opening colour tag takes indices 0 to 14, so the first visible character is 15; two more
    // tags of 8 and 9 put the second at 33. Markup keeps its quads at zero width, and a colour tag
    // without alpha keeps the text's own 80.
    EXPECT_EQ(vertices[6 * 15].color.ToHex(), "#00FF0080");
    EXPECT_EQ(vertices[6 * 33].color.ToHex(), "#FF000080");
    EXPECT_EQ(width(0), 0);
    EXPECT_NEAR(width(33), 2 * width(15), 5);
}

TEST_F(GraphicTest, TextsKeepTheirGlyphsWhenAPageRunsFull) {
    const auto early = Show("{rect: {size: 200}, text: A}")->GetComponent<Text>();
    const auto flood = Show("{rect: {size: 900}, components: {Text: {size: 200}}}")->GetComponent<Text>();
    // Puts this text's glyph on a page before the large ones arrive. As they fill up the space,
    // the other text has to end on a different page.
    early->GetMesh();
    for (char32_t first = U'永'; first < U'永' + 60; first += 4) {
        flood->SetText(EncodeUtf8(std::u32string{first, first + 1, first + 2, first + 3}));
        const auto& vertices = flood->GetMesh().vertices;
        const Bitmap page = flood->MainTexture()->Paint();
        for (int i = 0; i < Count(vertices); i += 6) {
            const Vec2 from = Vec2(vertices[i].uv0) * float(page.width),
                       to = Vec2(vertices[i + 2].uv0) * float(page.width);
            int ink = 0;
            // Adds up the pixels along the middle row of the glyph's area. A sum of 0 would mean
            // that the mesh points to a blank place.
            for (int x = int(from.x); x < int(to.x); ++x) ink += page.Pixel(x, page.height - int(from.y + to.y) / 2)[0];
            EXPECT_GT(ink, 0);
        }
    }
    EXPECT_NE(early->MainTexture(), flood->MainTexture());
}

TEST_F(GraphicTest, AFillCutsThePictureFromItsOwnSide) {
    const auto image = Show("{rect: {size: 100}, image: UI/Kit/Art/panel.png}")->GetComponent<Image>();
    // The image spans -50 to 50. Down by 0.3 starts at the top and ends at y = 20; the round fills
    // start at twelve o'clock. At 0.75 the box is the whole image, so only the area of 7500 shows
    // the missing quarter.
    const std::tuple<Image::Fill, float, Vec4> cases[] = {
        {Image::Fill::Right, 0.3f, {-50, -50, -20, 50}},     {Image::Fill::Down, 0.3f, {-50, 20, 50, 50}},
        {Image::Fill::Clockwise, 0.25f, {0, 0, 50, 50}},     {Image::Fill::Anticlockwise, 0.125f, {-50, 0, 0, 50}},
        {Image::Fill::Clockwise, 0.75f, {-50, -50, 50, 50}},
    };
    for (const auto& [fill, amount, box] : cases) {
        image->SetFill(fill);
        image->SetFillAmount(amount);
        // Starts inside out, so the first vertex sets both corners.
        Rect covered{Vec2(99), Vec2(-99)};
        for (const UiVertex& vertex : image->GetMesh().vertices) {
            covered = {glm::min(covered.min, Vec2(vertex.position)), glm::max(covered.max, Vec2(vertex.position))};
        }
        EXPECT_THAT(covered, Spans(box.x, box.y, box.z, box.w)) << EnumName(fill);
        EXPECT_NEAR(Area(image->GetMesh()), amount * 10000, 1);
    }
}

TEST_F(GraphicTest, AMeshIsBuiltOnlyForDrawingAndOnlyAfterAChange) {
    struct Counting : MeshModifier {
        void ModifyMesh(UiMesh&) override { ++builds; }
        int builds = 0;
    };
    const auto object = Show("{rect: {size: 100}, components: {Image: {}}}");
    const auto modifier = object->AddComponent<Counting>();
    RunFrames(3);
    EXPECT_EQ(modifier->builds, 0);
    RenderSystem::Get().Measure();
    // Moving the object leaves its mesh as it was, while the new size below forces a rebuild.
    object->SetLocalPosition({5, 5, 0});
    RenderSystem::Get().Measure();
    EXPECT_EQ(modifier->builds, 1);
    object->GetComponent<RectTransform>()->SetSize({50, 50});
    RenderSystem::Get().Measure();
    EXPECT_EQ(modifier->builds, 2);
}

TEST_F(GraphicTest, ThePictureHonoursOrderMasksGroupsAndEffects) {
    Show(R"(
rect: stretch
components: {Image: {color: "#0000FF"}}
children:
  - {name: Raised, rect: {anchor: bottom-left}, components: {Image: {color: "#00FF00"}, Canvas: {overrideSorting: true, sortingOrder: 1}}}
  - {name: Covered, rect: {anchor: bottom-left}, components: {Image: {color: "#FF0000"}}}
  - {name: Faded, rect: {anchor: bottom-right}, components: {Image: {color: "#FF0000"}, CanvasGroup: {alpha: 0.5}}}
  - name: Clip
    rect: {anchor: top-left}
    components: {RectMask: {}}
    children: [{rect: {size: 400}, components: {Image: {color: "#FF0000"}}}]
  - name: Round
    rect: {anchor: top-right}
    components: {Image: {sprite: UI/Kit/Art/circle.png}, Mask: {}}
    children: [{rect: stretch, components: {Image: {color: "#FF0000"}}}]
  - {name: Beam, components: {LineRenderer: {positions: [[-100, 0, 0], [100, 0, 0]], worldSpace: false, width: 40, glow: 0, color: "#FFFFFF"}}}
  - {name: OverBeam, rect: {size: 50}, components: {Image: {color: "#FF0000"}}})");
    const Bitmap picture = RenderSystem::Get().Screenshot();
    const auto colourAt = [&](int x, int y) {
        const auto pixel = picture.Pixel(x, picture.height - y);
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.f;
    };
    // Raised is listed before Covered but shows above it by its sorting order. Half of red over
    // blue gives (0.5, 0, 0.5). At (150, 950) the clip has cut the child of 400 down to blue, and
    // (904, 904) is in the round mask's corner, outside the circle. The beam is white at 440 and
    // covered by the later red square at 500.
    const std::tuple<int, int, Vec3> samples[] = {
        {50, 50, {0, 1, 0}},   {950, 50, {0.5f, 0, 0.5f}}, {50, 950, {1, 0, 0}},  {150, 950, {0, 0, 1}},
        {950, 950, {1, 0, 0}}, {904, 904, {0, 0, 1}},      {440, 500, {1, 1, 1}}, {500, 500, {1, 0, 0}},
    };
    for (const auto& [x, y, colour] : samples) EXPECT_LT(Distance(colourAt(x, y), colour), 0.1f) << x << ", " << y;
}

}  // namespace
}  // namespace engine::testing
