/*
 * Checks widgets by what they leave after simulated input, elapsed time or direct calls: presses,
 * tints, positions, materials and mesh vertices. Tests describe a widget in text, let Show build
 * it on the canvas, then act and measure. The waits matter, because rests, fades and glides need
 * frames to finish.
 */
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "ui/tools/resolution.h"
#include "ui/tools/ui_model_show_tool.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/color_flash.h"
#include "ui/widgets/fill_bars.h"
#include "ui/widgets/material_colored.h"
#include "ui/widgets/text_pro.h"

namespace game {
namespace {

using Widgets = UiFixture;

constexpr Color kRed{1, 0, 0};

TEST_F(Widgets, AButtonRestsAfterAClickButIsNeverLeftDead) {
    const auto object = Show("rect: {size: 100}\ncomponents: {BT: {}, OnClickButton: {}}");
    const auto button = object->GetComponent<Button>();
    int presses = 0;
    button->onClick += [&] { ++presses; };
    // The waits add up: the click after 0.2 seconds falls in the rest and is ignored, the one
    // after 0.6 counts again.
    for (const auto& [wait, expected] : {std::pair(0.f, 1), {0.2f, 1}, {0.4f, 2}}) {
        RunSeconds(wait);
        Click({500, 500});
        EXPECT_EQ(presses, expected);
    }
    EXPECT_GT(SoundsPlaying(), 0);
    // The last click has just started another rest; switching the object off must end it, or the
    // button would come back unusable.
    object->SetActive(false);
    EXPECT_TRUE(button->Interactable());
}

TEST_F(Widgets, ControlsDriveEveryGraphicBelowThem) {
    const auto button = Show("components: {Image: {}, MultiImageButton: {}}\nchildren: [{name: Label, text: Go}]");
    button->GetComponent<Button>()->SetInteractable(false);
    RunSeconds(0.2f);
    EXPECT_EQ(button->At<Text>("Label")->Tint(), ColorBlock().disabled);

    const auto toggle = Show(R"(
components: {Image: {}, MultiImageToggle: {graphic: "@Check"}}
children: [{name: Check, components: {Image: {}}, children: [{name: Label, text: "On"}]}])");
    EXPECT_FALSE(toggle->At<Text>("Check/Label")->IsEnabled());
    toggle->GetComponent<Toggle>()->SetOn(true);
    EXPECT_TRUE(toggle->At<Text>("Check/Label")->IsEnabled());
}

TEST_F(Widgets, AGridsChildrenGlideIntoAGap) {
    const auto grid = Show(R"(
rect: {size: 200}
components: {LerpGridLayoutGroup: {}}
children: [{name: "Cell{i}", repeat: 3, rect: {size: 100}}])");
    RunSeconds(0.6f);
    EXPECT_THAT(grid->At("Cell2")->LocalPosition(), IsAt(-50, -50));
    grid->At("Cell0")->Destroy();
    RunFrames(4);
    // With two columns, Cell2 goes from the lower left to the upper right. An x within 49 of the
    // middle shows it on its way, neither waiting at -50 nor already at 50.
    EXPECT_LT(std::abs(grid->At("Cell2")->LocalPosition().x), 49);
    RunSeconds(0.55f);
    EXPECT_THAT(grid->At("Cell2")->LocalPosition(), IsAt(50, 50));
}

TEST_F(Widgets, AColourMovesIntoAMaterialOfItsOwn) {
    const auto image = Show(R"(components: {UIColorImage: {color: "#F00"}})")->GetComponent<Image>();
    EXPECT_EQ(image->GetMaterial()->ShaderName(), shader::kUi);
    EXPECT_EQ(image->GetColor(), kRed);
    const auto copy = Instantiate(image, canvas);
    image->SetColor(kBlack);
    EXPECT_EQ(image->GetMaterial()->GetColor(), kBlack);
    // The vertices stay white because the material holds the colour. The copy is still red after
    // the original turns black, so the two cannot share a material.
    EXPECT_EQ(image->GetMesh().vertices.at(0).color, kWhite);
    EXPECT_EQ(copy->GetColor(), kRed);
}

TEST_F(Widgets, FlashesAndBarsFollowTheirOwnersFrames) {
    const auto image = Show("components: {Image: {}}")->GetComponent<Image>();
    FlashImg flash(image, kWhite, kRed, 0.49f);
    FillAmountLerpImg fill(image, 0.3f, true);
    flash.OpenFlash();
    fill.OpenLerp(0.25f);
    // Neither helper is a component, so the loop updates them by hand. After 30 frames the image
    // is red and still full, after 60 white again and at 0.25; green tells the colours apart.
    for (const auto& [colour, amount] : {std::pair(kRed, 1.f), {kWhite, 0.25f}}) {
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            flash.Update();
            fill.Update();
        }
        EXPECT_NEAR(image->GetColor().g, colour.g, 0.001f);
        EXPECT_NEAR(image->FillAmount(), amount, 0.05f);
    }

    FilledHorizontalImgBar bar(image, 100, 20);
    // The width runs from 20 to 100: a share of 0.5 gives 20 + 0.5 * 80 = 60, and shares outside 0
    // to 1 are clamped.
    for (const auto& [share, width] : {std::pair(0.5f, 60), {-1.f, 20}, {2.f, 100}}) {
        bar.SetFillAmount(share);
        EXPECT_EQ(bar.RectTransform()->Width(), width);
    }
}

TEST_F(Widgets, AnOutlineGrowsEachTriangleAndFillsTheSpareChannels) {
    const auto object = Show(R"(
rect: {size: 100}
components: {Image: {sprite: UIAssets/Medals/medal_0.png}, UICOutLine: {OutlineWidth: 2, OutlineColor: [0.1, 0.2, 0.3, 0.4]}})");
    const auto image = object->GetComponent<Image>();
    EXPECT_EQ(image->GetMaterial()->ShaderName(), shader::kUiOutline);
    ASSERT_EQ(Count(image->GetMesh().vertices), 6);
    for (const UiVertex& vertex : image->GetMesh().vertices) {
        // Half the 100 pixel side plus the outline width of 2 puts the corners at 52.
        EXPECT_THAT(glm::abs(vertex.position), IsAt(52, 52));
        EXPECT_EQ(vertex.uv2 - vertex.uv1, Vec4(1, 1, 0, 0));
        // The colour is spread over uv3 and the tangent, so their sum must give its four
        // components; normal.z carries the width.
        EXPECT_EQ(vertex.uv3 + vertex.tangent, Vec4(0.1f, 0.2f, 0.3f, 0.4f));
        EXPECT_EQ(vertex.normal.z, 2);
    }
}

TEST_F(Widgets, TheFirstTagOfALineAlignsAllOfIt) {
    const auto text = Show("rect: {size: 400}\ncomponents: {TextPro: {align: Left}}")->GetComponent<Text>();
    // A character takes six vertices, and so does a line break: eight characters give 48, and
    // characters 0, 3 and 6 begin the three lines.
    const auto xOf = [&](int character) { return text->GetMesh().vertices.at(character * 6).position.x; };
    text->SetText("中文\n中文\n中文");
    const float left = xOf(0), width = text->Layout().lines.at(0).width;

    text->SetText("中<align=\"right\">文<align=\"center\">\n中文\n中文<align=\"center\">");
    EXPECT_EQ(Count(text->GetMesh().vertices), 8 * 6);
    // On line one the first tag, right, wins over the later centre; line two has no tag and stays
    // left; line three is centred by a tag at its end.
    EXPECT_NEAR(xOf(0), left + 400 - width, 1);
    EXPECT_EQ(xOf(3), left);
    EXPECT_NEAR(xOf(6), left + 200 - width / 2, 1);

    TextStyle plain = text->Style();
    plain.richText = false;
    text->SetStyle(plain);
    EXPECT_GT(Count(text->GetMesh().vertices), 40 * 6);
}

TEST_F(Widgets, QualityHasThreeLevelsAndTheBackgroundWidens) {
    using Quality = Resolution::EMQuality;
    Resolution::SetQuality(Quality::mid);
    Resolution::SetQuality(Quality{4});
    EXPECT_TRUE(Logged("Resolution:: 未处理画质 4"));
    EXPECT_EQ(RenderSystem::Get().qualityLevel, 6);
    RenderSystem::Get().qualityLevel = 3;
    EXPECT_EQ(Resolution::GetQuality(), Quality::low);
    EXPECT_NEAR(Show(R"(components: {Resolution: {transformBG: "@"}})")->LocalScale().y, 1000.f / 900, 0.001f);
}

TEST_F(Widgets, AModelOnItsStageTurnsWithADrag) {
    Assets::Define("Resources/Crate", "model: Kit/Street/Crate");
    Shared<RenderTexture> picture;
    const auto model = UIModelShowTool::Create("Crate", picture)->At("Root")->Child(0);
    EXPECT_THAT(picture->Size(), IsAt(512, 512));
    UIModelShowTool::AddDrag(Show("rect: stretch"), model);
    Pull({500, 500}, {400, 500});
    // Dragging 100 pixels to the left leaves the model near 50 degrees, about half a degree per
    // pixel in the opposite sense.
    EXPECT_NEAR(model->LocalEulerAngles().y, 50, 11);
}

}  // namespace
}  // namespace game
