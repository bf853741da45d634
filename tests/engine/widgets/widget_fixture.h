/*
 * Gives widget tests a canvas to show YAML on, a finger to touch it with, and matchers for points
 * and boxes. Show, Post, Click and Pull run frames before they return, so a test can check the
 * result straight away. Boxes and pointer positions share one space, screen pixels from the lower
 * left corner.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/platform/input.h"
#include "engine/widgets/canvas.h"
#include "support/engine_fixture.h"

namespace engine::testing {

// The conversion to Vec2 drops z, so a Vec3 can be matched too.
MATCHER_P2(IsAt, x, y, "") { return Distance(Vec2(arg), Vec2(x, y)) < 0.01f; }
MATCHER_P4(Spans, left, bottom, right, top, Format("spans {0}, {1} to {2}, {3}", left, bottom, right, top)) {
    *result_listener << Format("it spans {0}, {1} to {2}, {3}", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    return Distance(arg.min, Vec2(left, bottom)) < 0.01f && Distance(arg.max, Vec2(right, top)) < 0.01f;
}

/// A screen of 1000 x 1000 with a canvas whose unit is a pixel.
class WidgetFixture : public EngineFixture {
protected:
    WidgetFixture() {
        engine->screenSize = {1000, 1000};
        canvas = Spawn("components: {Canvas: {mode: Overlay, referenceSize: 0}}");
    }

    Ref<SceneObject> Show(const std::string& yaml) {
        const Ref<SceneObject> object = Spawn(yaml, canvas);
        RunFrames();
        return object;
    }

    static Rect Box(Ref<SceneObject> object) { return object->GetComponent<RectTransform>()->ScreenRect(); }

    void Post(PointerInput::Kind kind, Vec2 position, int pointer = 1) {
        // Running frames after each event keeps a Down and its Up out of the same frame.
        Input::Post({.kind = kind, .position = position, .pointer = pointer});
        RunFrames();
    }

    void Click(Vec2 position) {
        Post(PointerInput::Kind::Down, position);
        Post(PointerInput::Kind::Up, position);
    }

    /// Leaves the finger down.
    void Pull(Vec2 from, Vec2 to) {
        constexpr int kSteps = 5;
        Post(PointerInput::Kind::Down, from);
        // Without the cast the integer division would give 0 until the last step. From 500 to 800
        // the moves go to 560, 620, 680, 740 and 800.
        for (int step = 1; step <= kSteps; ++step) Post(PointerInput::Kind::Move, Lerp(from, to, float(step) / kSteps));
    }

    Ref<SceneObject> canvas;
};

}  // namespace engine::testing
