/*
 * Shows the kit's templates on a canvas, one by one to find texts that overflow, and then a window
 * that must come back whole after its closing clip has faded it out.
 */
#include "engine/animation/animator.h"
#include "engine/render/render_system.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

using KitTest = WidgetFixture;

TEST_F(KitTest, EveryPieceLoadsAndItsTextsFit) {
    engine->screenSize = kReferenceSize;
    const std::vector<std::string> fragments = Assets::AddressesWithLabel("Fragment");
    int pieces = 0;
    for (const std::string& address : Assets::AllAddresses()) {
        if (!address.starts_with("UI/Kit/") || Contains(fragments, address)) continue;
        if (!Assets::LoadAny(address).As<Template>()) continue;
        const auto piece = Show("use: " + address);
        RenderSystem::Get().Measure();
        EXPECT_THAT(Inspection::Look().overflows, ::testing::IsEmpty()) << address;
        // The piece goes at once so that the next Look doesn't count its texts as well.
        piece->DestroyNow();
        ++pieces;
    }
    // Without this count the loop would pass even if no address matched the prefix.
    EXPECT_GT(pieces, 0);
}

TEST_F(KitTest, AWindowThatClosedWithItsClipIsWholeWhenShownAgain) {
    const auto window = Show("{use: UI/Kit/Window, with: {clip: Shop}, children: [{name: Panel, use: UI/Kit/Popup}]}");
    // The clip has to reach its end even while game time stands still.
    Time::SetScale(0);
    window->GetComponent<Animator>()->Play("Shop_end");
    RunFrames(30);
    EXPECT_EQ(window->GetComponent<CanvasGroup>()->alpha, 0);
    window->SetActive(false);
    window->SetActive(true);
    RunFrames();
    EXPECT_EQ(window->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(window->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace engine::testing
