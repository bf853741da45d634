/*
 * Checks how raw input becomes per-frame state, how window points map to the screen and how locale
 * tags map to languages. Posted events wait until the next frame, which turns them into presses,
 * releases and held keys that the queries then report. The window and locale checks are plain
 * calculations and need no engine.
 */
#include "engine/platform/input.h"

#include "engine/platform/device.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/window.h"
#include "support/engine_fixture.h"

namespace engine::testing {
namespace {

using InputTest = EngineFixture;
using Kind = PointerInput::Kind;

TEST_F(InputTest, AClickInsideOneFrameIsSeenOnceByTheNext) {
    Input::Post({Kind::Down, {10, 20}});
    Input::Post({Kind::Up, {11, 21}});
    Input::PostKey(Key::Space, true);
    Input::PostKey(Key::Space, false);
    // Nothing posted is visible until a frame has taken it in.
    EXPECT_FALSE(Input::WasPointerPressed());

    RunFrames();
    // Both ends of the click fall into one frame, so it counts as pressed and released but not as
    // held. Looking only at the final state would miss it.
    EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased() && Input::WasKeyPressed(Key::Space));
    EXPECT_FALSE(Input::IsPointerHeld() || Input::IsKeyHeld(Key::Space));

    RunFrames();
    EXPECT_TRUE(Input::PointerEvents().empty());
    EXPECT_FALSE(Input::WasKeyPressed(Key::Space));
    // The events last for one frame, while the position stays where the pointer was last seen.
    EXPECT_EQ(Input::PointerPosition(), Vec2(11, 21));
}

TEST_F(InputTest, ReleasingAllCancelsPressesWithoutAClick) {
    Input::Post({Kind::Down, {10, 20}, 3});
    for (const Key key : {Key::W, Key::Up, Key::A}) Input::PostKey(key, true);
    RunFrames(2);
    // W and Up point the same way, and together they still count as 1, not 2.
    EXPECT_EQ(Input::DirectionKeys(), Vec2(-1, 1));

    Input::ReleaseAll();
    // The real release arrives after ReleaseAll and must not be reported, or the button under the
    // pointer would take it for a click.
    Input::Post({Kind::Up, {10, 20}, 3});
    RunFrames();
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_EQ(Input::PointerEvents().front().kind, Kind::Cancel);
    EXPECT_EQ(Input::DirectionKeys(), Vec2(0, 0));
}

TEST(WindowTest, AWideWindowIsLetterboxedAndItsPointsReachTheScreen) {
    EXPECT_EQ(Window::Letterbox(720, 1559), (PixelRect{0, 0, 720, 1559}));
    // The view is at most 9:16 wide: 800 * 9 / 16 = 450, centered by (1600 - 450) / 2 = 575. The
    // taller window above is narrower than that and is used whole.
    EXPECT_EQ(Window::Letterbox(1600, 800), (PixelRect{575, 0, 450, 800}));

    const WindowToScreen dense{.windowSize = {800, 400}, .framebufferSize = {1600, 800}, .screenOrigin = {575, 0}};
    // The framebuffer has twice the window's density, so the point becomes (800, 200). Taking off
    // the origin gives x = 225, and y is counted from the bottom: 800 - 200 = 600.
    EXPECT_EQ(dense.FromPoint(400, 100), Vec2(225, 600));
}

TEST(DeviceTest, LocalesNameTheirScript) {
    using enum SystemLanguage;
    // Either separator is accepted, and a region can stand for the script, as CN and TW do. A
    // script that is named decides even when a region follows it.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"en_GB.UTF-8", English},          {"zh", Chinese},
        {"zh-Hans", ChineseSimplified},    {"zh_CN.UTF-8", ChineseSimplified},
        {"zh-Hant", ChineseTraditional},   {"zh_TW.UTF-8", ChineseTraditional},
        {"zh-Hans-HK", ChineseSimplified}, {"", Other}};
    for (const auto& [tag, language] : cases) EXPECT_EQ(Device::LanguageOfTag(tag), language) << tag;
}

}  // namespace
}  // namespace engine::testing
