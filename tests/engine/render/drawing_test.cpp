/*
 * Spawns small scenes and overlay quads on a tiny screen and checks either the colours of single
 * pixels or the draw calls and triangles counted for a frame. World objects are seen through the
 * fixture's camera, while overlay quads come from a callback added to the render system and are
 * placed in screen pixels. ScreenAt takes a fresh picture at each call, so a test can change one
 * setting between two probes and see its effect.
 */
#include <gmock/gmock.h>

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pass.h"
#include "engine/render/render_system.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
const Mat4 kInPlace(1);

// Two triangles, with max as the third corner of the first. The uv runs from 0 at min to 1 at max,
// so a sprite fills the quad whatever its size.
std::vector<UiVertex> Quad(Vec2 min, Vec2 max, Color color = kWhite) {
    std::vector<UiVertex> corners;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
        corners.push_back({Vec3(min + (max - min) * uv, 0), color, Vec4(uv, 0, 0)});
    }
    return corners;
}

Shared<Sprite> Svg(const std::string& shapes) {
    return Sprite::FromSvg("<svg width='20' height='20'>" + shapes + "</svg>");
}

MATCHER_P(IsAbout, wanted, wanted.ToHex()) {
    *result_listener << "which is " << arg.ToHex();
    return glm::distance(ToVec4(arg), ToVec4(wanted)) < 0.05f;
}

/// A screen of 100 x 100 pixels, and a camera for which a unit is a pixel from its bottom left.
class DrawingTest : public testing::EngineFixture {
protected:
    // An orthographicSize of 50 is half the view's height, so 100 units span 100 pixels, and the
    // position (50, 50) puts the world's origin in the bottom left corner.
    DrawingTest() {
        engine->screenSize = {100, 100};
        camera = Spawn(R"(
position: [50, 50, -100]
components: {Camera: {orthographic: true, orthographicSize: 50, clearMode: SolidColor, atmosphere: {fogEnd: 0}}})")
                     ->GetComponent<Camera>();
    }

    /// A cube with sides of 20.
    Ref<MeshRenderer> Cube(Vec3 at, const std::string& color, const std::string& more = "") {
        const Ref<SceneObject> cube = Spawn(Format("parts: [{{box: 20, color: '{0}', glow: true}}]\n{1}", color, more));
        cube->SetPosition(at);
        return cube->GetComponent<MeshRenderer>();
    }

    static Color ColorAt(const Bitmap& picture, int x, int y) {
        // Bitmap rows run from the top, while the tests count y from the bottom: in a picture 100
        // high, y = 94 is row 5.
        const auto pixel = picture.Pixel(x, picture.height - 1 - y);
        return ToColor(Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f);
    }
    static Color ScreenAt(int x, int y) { return ColorAt(RenderSystem::Get().Screenshot(), x, y); }
    static DrawFigures Figures() { return RenderSystem::Get().Measure(); }
    // The callback runs when a frame is recorded, not here. What it captures by reference has to
    // live until the test's last picture or count, and changes made in between show in the next
    // one.
    static void OnOverlay(Action<DrawList&> draw) { RenderSystem::Get().onOverlay += draw; }

    Ref<Camera> camera;
};

TEST_F(DrawingTest, ScreenPointsAgreeWithRaysAndWithThePicture) {
    Cube({0, 0, 0}, "#FF0000")->Object()->SetLocalScale(Vec3(0.3f));
    camera->Object()->SetPosition({-60, 50, 20});
    camera->Object()->SetEulerAngles({30, 95, 0});
    camera->viewportOffset = {0.1f, -0.05f};
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 point = camera->WorldToScreenPoint(Vec3(0));
        EXPECT_GT(point.x, 60) << "looking along +x, -z is on the right";
        EXPECT_THAT(ScreenAt(RoundToInt(point.x), RoundToInt(point.y)), IsAbout(kRed));
        const Ray ray = camera->ScreenPointToRay(point);
        // The cube stands at the world's origin, so the length of the ray's origin is its distance
        // to the cube. Going that far along the ray must end there.
        EXPECT_LT(Length(ray.PointAt(Length(ray.origin))), 0.01f);
    }
}

TEST_F(DrawingTest, OnlyWhatIsSeenIsDrawnAndItSharesACall) {
    for (int i = 0; i < 10; ++i) Cube({i * 10, 50, 0}, "#FF0000")->OwnMaterial()->SetColor({1, 1, i / 10.f});
    // None of these four counts: one is off the right edge, one behind the camera at z = -100, one
    // disabled and one on a layer the mask leaves out.
    Cube({200, 50, 0}, "#FF0000");
    Cube({50, 50, -200}, "#FF0000");
    Cube({50, 50, 0}, "#FF0000")->SetEnabled(false);
    Cube({50, 50, 0}, "#FF0000", "layer: UI");
    camera->cullingMask = ~LayerMask::Named({"UI"});
    EXPECT_EQ(Figures().drawCalls, 1);
    EXPECT_EQ(Figures().triangles, 10 * 12);
    EXPECT_FALSE(RenderSystem::Get().HasUsedDevice()) << "a run that takes no picture needs no graphics";
}

TEST_F(DrawingTest, SceneryIsMergedCulledByCellAndLetsGoOfWhatChanges) {
    // The fence's 400 boxes stand 5 units apart and reach x = 1995, so the screen shows about 20.
    // The limit of 40 boxes, crates included, leaves room for cells that stick out over the edge.
    const Ref<SceneObject> scenery = Spawn(R"(
components: {StaticScenery: {}}
children:
  - {name: Fence, parts: [{box: 2, at: [0, 5, 0], repeat: [400, 5, 0, 0]}]}
  - {name: "Crate{i}", repeat: 2, position: [20, 50, 0], parts: [{box: 10, color: "#FF0000", glow: true}]})");
    EXPECT_EQ(Figures().drawCalls, 1);
    EXPECT_LT(Figures().triangles, 40 * 12);

    // Both crates began at (20, 50), so black there means that neither the hidden one nor the
    // moved one's old place is left in the merged mesh.
    scenery->At("Crate0")->SetActive(false);
    scenery->At("Crate1")->SetPosition({80, 50, 0});
    EXPECT_THAT(ScreenAt(20, 50), IsAbout(kBlack));
    EXPECT_THAT(ScreenAt(80, 50), IsAbout(kRed));

    scenery->SetPosition({0, 20, 0});
    EXPECT_THAT(ScreenAt(5, 5), IsAbout(kBlack));
    EXPECT_THAT(ScreenAt(5, 25), ::testing::Not(IsAbout(kBlack)));
}

TEST_F(DrawingTest, SeeThroughThingsBlendFarToNearUnlessTheirOrderSaysOtherwise) {
    const std::string sheet = "material: {shader: Transparent}";
    Cube({50, 50, 0}, "#FF0000", sheet)->tint.a = 0.5f;
    const Ref<MeshRenderer> far = Cube({50, 50, 50}, "#0000FF", "material: {shader: Glass}");
    // Glow is added by a see-through unlit material: half of it by each of the cube's two sides.
    EXPECT_THAT(ScreenAt(50, 50), IsAbout(Color{1, 0, 1}));
    // Distance alone put the blue cube first. A higher order draws it after the nearer red one,
    // which it then covers.
    far->sortingOrder = 1;
    EXPECT_THAT(ScreenAt(50, 50), IsAbout(kBlue));
}

TEST_F(DrawingTest, AnOwnMaterialIsCopiedOnceAndChangesOnlyItsRenderer) {
    const Ref<MeshRenderer> first = Cube({20, 50, 0}, "#FFFFFF", "material: Kit/Materials/Dissolve");
    const Ref<MeshRenderer> second = Cube({80, 50, 0}, "#FFFFFF", "material: Kit/Materials/Dissolve");
    const Shared<Material> own = first->OwnMaterial();
    EXPECT_EQ(first->OwnMaterial(), own);
    EXPECT_EQ(own->AssetName(), "Dissolve");
    EXPECT_NE(Instantiate(first)->OwnMaterial(), own);
    own->SetFloat("_DissolveAmount", 1);
    EXPECT_EQ(second->SharedMaterial()->GetFloat("_DissolveAmount"), 0);
    // Three cubes exist by now, the clone included. The first is wholly dissolved and left out,
    // which leaves 24 triangles.
    EXPECT_EQ(Figures().triangles, 2 * 12);
}

TEST_F(DrawingTest, DissolvingTakesAwayThatShareOfTheSurface) {
    // At a scale of 5 the cube is 100 wide and fills the screen, so 0.3 should clear about 3000 of
    // 10000 pixels.
    Cube({50, 50, 0}, "#FFFFFF", "scale: 5\nmaterial: {properties: {_DissolveAmount: 0.3}}");
    RenderSystem::Get().qualityLevel = RenderSystem::kMediumQuality;
    const Bitmap picture = RenderSystem::Get().Screenshot();
    int gone = 0;
    for (int i = 0; i < 100 * 100; ++i) gone += ColorAt(picture, i % 100, i / 100) == kBlack;
    EXPECT_NEAR(gone, 3000, 400);
}

TEST_F(DrawingTest, AHitFlashCostsNothingUntilItIsPowered) {
    const Ref<MeshRenderer> cube = Cube({50, 50, 0}, "#0000FF");
    const Shared<Material> flash = Assets::Load<Material>("Kit/Materials/HitFlash")->Clone();
    cube->SetSharedMaterials({cube->SharedMaterial(), flash});
    EXPECT_EQ(Figures().drawCalls, 1);
    flash->SetFloat("_AllPower", 0.9f);
    EXPECT_GT(ScreenAt(50, 50).r, 0.6f);
}

TEST_F(DrawingTest, TheGreyEffectTakesTheCamerasColourButNotTheOverlays) {
    Cube({50, 50, 0}, "#FF0000");
    OnOverlay([](DrawList& list) { list.AddUi(Quad({0, 0}, {10, 10}, kGreen), kInPlace, nullptr); });
    camera->screenEffects = {MakeShared<Material>(shader::kGrayScreen)};
    camera->screenEffects.front()->SetFloat("_Speed", 1);
    // The cube lies on the camera's axis and so covers the middle pixel in perspective too.
    camera->orthographic = false;
    for (int level = RenderSystem::kLowQuality; level <= RenderSystem::kHighQuality; ++level) {
        RenderSystem::Get().qualityLevel = level;
        EXPECT_THAT(ScreenAt(50, 50), IsAbout(Color{0.3f, 0.3f, 0.3f})) << level;
        EXPECT_THAT(ScreenAt(5, 5), IsAbout(kGreen)) << level;
    }
}

TEST_F(DrawingTest, WidgetsAreRegroupedOnlyWhereThatCannotShow) {
    const Shared<Sprite> red = Svg("<rect width='20' height='20' fill='#F00'/>");
    const Shared<Sprite> blue = Svg("<rect width='20' height='20' fill='#00F'/>");
    bool covered = false;
    OnOverlay([&](DrawList& list) {
        // Each blue quad lies on the left half of its own red one, and the pairs don't touch. The
        // reds can therefore all be drawn before the blues, which turns six quads into two calls.
        for (const float x : {0.f, 30.f, 60.f}) {
            list.AddUi(Quad({x, 0}, {x + 20, 20}), kInPlace, red);
            list.AddUi(Quad({x, 0}, {x + 10, 20}), kInPlace, blue);
        }
        // This red lies on the first blue, so joining it to the earlier reds would hide it.
        if (covered) list.AddUi(Quad({0, 0}, {10, 20}), kInPlace, red);
    });
    EXPECT_EQ(Figures().drawCalls, 2);
    EXPECT_THAT(ScreenAt(65, 10), IsAbout(kBlue));
    covered = true;
    EXPECT_THAT(ScreenAt(5, 10), IsAbout(kRed));
}

TEST_F(DrawingTest, ClipsAndMasksNestAndEnd) {
    const Shared<Sprite> topHalf = Svg("<rect width='20' height='10' fill='#FFF'/>");
    OnOverlay([&](DrawList& list) {
        // Clips intersect: 0 to 50 and 20 to 100 leave x from 20 to 50, of which the mask keeps
        // the upper half for the red quad. Pops undo the pushes in reverse order, so the green
        // strip is held by the outer clip alone.
        list.PushClip({{0, 0}, {50, 100}}, kInPlace);
        list.PushClip({{20, 0}, {100, 100}}, kInPlace);
        list.PushMask(Quad({0, 0}, {100, 100}), kInPlace, topHalf);
        list.AddUi(Quad({0, 0}, {100, 100}, kRed), kInPlace, nullptr);
        list.PopMask();
        list.PopClip();
        list.AddUi(Quad({0, 0}, {100, 10}, kGreen), kInPlace, nullptr);
        list.PopClip();
    });
    const Bitmap picture = RenderSystem::Get().Screenshot();
    const std::tuple<int, int, Color> cases[] = {{30, 75, kRed},   {10, 75, kBlack}, {60, 75, kBlack},
                                                 {30, 25, kBlack}, {10, 5, kGreen},  {60, 5, kBlack}};
    for (const auto& [x, y, color] : cases) EXPECT_THAT(ColorAt(picture, x, y), IsAbout(color)) << x << ", " << y;
}

TEST_F(DrawingTest, AnOutlineSurroundsAGlyphOfUnchangedSize) {
    const Shared<Sprite> glyph = Svg("<rect width='20' height='20' fill='#FFF'/>");
    // The glyph should stay 20 wide, from 40 to 60. An outline of 6 on each side makes that a quad
    // of 32.
    std::vector<UiVertex> grown = Quad({34, 34}, {66, 66});
    for (UiVertex& corner : grown) {
        corner.uv2 = {1, 1, 0, 0};
        // Here the tangent carries the outline's colour, blue, and normal.z its width.
        corner.tangent = {0, 0, 1, 1};
        corner.normal.z = 6;
    }
    OnOverlay([&](DrawList& list) { list.AddUi(grown, kInPlace, glyph, Material::Plain(shader::kUiOutline).Get()); });
    EXPECT_THAT(ScreenAt(58, 50), IsAbout(kWhite));
    EXPECT_THAT(ScreenAt(62, 50), IsAbout(kBlue));
    EXPECT_THAT(ScreenAt(68, 50), IsAbout(kBlack));
}

TEST_F(DrawingTest, TheGuideMaskLeavesItsCutOutClear) {
    Material mask(shader::kUiGuideMask);
    mask.SetColor(kRed);
    mask.SetVector("_Center", {0, 0, 400, 400});  // 15.6 reference units to a pixel.
    // The overlay gets a pointer to the local mask, so the later SetFloat shows in the next
    // picture without a new callback.
    OnOverlay([&](DrawList& list) { list.AddUi(Quad({0, 0}, {100, 100}), kInPlace, nullptr, &mask); });
    EXPECT_THAT(ScreenAt(62, 62), IsAbout(kBlack));
    EXPECT_THAT(ScreenAt(62, 44), IsAbout(kRed));
    mask.SetFloat("_SizeOffSize", 200);
    EXPECT_THAT(ScreenAt(62, 44), IsAbout(kBlack));
}

TEST_F(DrawingTest, ARenderTextureIsDrawnOnlyWhileShownAndNoLargerThanThat) {
    Cube({50, 80, 0}, "#FF0000");
    camera->targetTexture = MakeShared<RenderTexture>(Vec2(2048));
    EXPECT_EQ(Figures().drawCalls, 0);
    OnOverlay([&](DrawList& list) { list.AddUi(Quad({0, 0}, {40, 40}), kInPlace, camera->targetTexture); });
    EXPECT_EQ(RenderSystem::Get().RecordFrame().front().view.pixelSize, Vec2(40));
    // The cube's centre at (50, 80) is scaled by 0.4 to (20, 32). In a texture drawn upside down
    // it would be at y = 8.
    EXPECT_THAT(ScreenAt(20, 32), IsAbout(kRed));
    EXPECT_THAT(ScreenAt(20, 8), IsAbout(kBlack));
}

TEST_F(DrawingTest, ALineIsAsWideAsAskedAndAMeshMadeInCodeIsDrawn) {
    // A width of 6 around y = 90 reaches from 87 to 93, so 92 is green and 94 is not.
    OnOverlay([](DrawList& list) { list.AddLine(std::array{Vec3(0, 90, 0), Vec3(100, 90, 0)}, kGreen, 6); });
    const Ref<MeshRenderer> fan = Spawn("material: {shader: Unlit, color: '#FF0000'}")->GetComponent<MeshRenderer>();
    fan->SetMesh(
        MakeShared<Mesh>(std::vector<Vertex>{{{0, 0, 0}}, {{0, 60, 0}}, {{60, 0, 0}}}, std::vector{0u, 1u, 2u}));
    EXPECT_THAT(ScreenAt(10, 10), IsAbout(kRed));
    EXPECT_THAT(ScreenAt(50, 92), IsAbout(kGreen));
    EXPECT_THAT(ScreenAt(50, 94), IsAbout(kBlack));
    EXPECT_THROW(Mesh({{}, {}, {}}, {0, 1, 3}), Error);
}

TEST_F(DrawingTest, ASpriteKnowsItsSizeAndBorder) {
    // The stroke-width comes first and must not be taken for the width. A px suffix is accepted,
    // but a viewBox alone gives no size and is refused.
    const Shared<Sprite> sprite =
        Sprite::FromSvg(R"(<svg stroke-width="3" width="48px" height="32" data-border="1 2 3 4"/>)");
    EXPECT_EQ(sprite->Size(), Vec2(48, 32));
    EXPECT_EQ(sprite->border, (SpriteBorder{1, 2, 3, 4}));
    EXPECT_THROW(Sprite::FromSvg("<svg viewBox='0 0 8 8'/>"), Error);
}

TEST_F(DrawingTest, AnIconIsItsModelFittedAndOutlined) {
    // The bar's centre is far from the origin, so it lands in the middle of the picture only if
    // the view is fitted to its bounds.
    Assets::Define("Test/Bar", "{class: Model, parts: [{box: [8, 2, 2], at: [30, 9, 0], color: '#FF0000 glow'}]}");
    Assets::Define("Test/bar.png",
                   "{class: ModelPicture, of: Test/Bar, size: 100, view: [0, 180, 0], outlineColor: '#00FF00'}");
    const Shared<Sprite> icon = Assets::Load<Sprite>("Test/bar.png");
    // Loading the icon paints nothing yet; that waits until it is drawn.
    EXPECT_FALSE(RenderSystem::Get().HasUsedDevice());
    OnOverlay([&](DrawList& list) { list.AddUi(Quad({0, 0}, {100, 100}), kInPlace, icon); });
    EXPECT_THAT(ScreenAt(9, 50), IsAbout(kRed));
    EXPECT_THAT(ScreenAt(5, 50), IsAbout(kGreen));
    EXPECT_THAT(ScreenAt(50, 70), IsAbout(kBlack));
}

}  // namespace
}  // namespace engine
