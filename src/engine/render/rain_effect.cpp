/*
 * Draws falling streaks as quads just in front of one camera. No drop is stored: `Submit` derives
 * each position from the drop's index and the current time, so the same time gives the same
 * picture. `DrawsIn` admits only views of the camera on the same object, which is also why
 * `Submit` can use the view's camera unchecked.
 */
#include "engine/render/rain_effect.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/scramble.h"

namespace engine {

REGISTER_COMPONENT(RainEffect);

RainEffect::RainEffect() { sortingLayer = SortingLayer::UILow; }

void RainEffect::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("drops", drops);
    fields("color", color);
    fields("speed", speed);
    fields("length", length);
    fields("width", width);
    fields("slant", slant);
}

bool RainEffect::DrawsIn(const View& view) const { return view.camera && view.camera->Object() == Object(); }

void RainEffect::Submit(DrawList& list) {
    const Camera& camera = *list.GetView().camera;
    const Vec2 screen = camera.PixelSize();
    const auto vertexAt = [&](Vec2 point, float opacity) {
        // Both axes are scaled by the screen's height, so sizes look the same at any aspect ratio.
        return Vertex{camera.ScreenToWorldPoint({point * screen.y, camera.nearClip * 2}), {}, color.WithAlpha(opacity)};
    };
    std::vector<Vertex> quads;
    for (std::uint32_t drop = 0; static_cast<int>(drop) < drops; ++drop) {
        const float nearness = Lerp(0.5f, 1.3f, ScrambleFraction(drop, 0));
        const float fallen = Time::Now() * speed * nearness + ScrambleFraction(drop, 1);
        // The whole part of `fallen` counts the falls and selects a new column for each: 3.25 is a
        // quarter of the way through the fall that uses stream 5. Streams 0 and 1 are taken above.
        const float column = ScrambleFraction(drop, 2 + static_cast<std::uint32_t>(fallen));
        // The head ends below the screen by the streak's length, so the tail has just left when
        // the drop starts again.
        const float y = Lerp(1, -length * nearness, Repeat(fallen, 1));
        const Vec2 head(Repeat(column + y * slant, 1) * screen.x / screen.y, y);
        const Vec2 tail = head + Vec2(slant * screen.x / screen.y, 1) * length * nearness;
        const Vec2 side(width * nearness / 2, 0);
        quads.insert(quads.end(), {vertexAt(head - side, color.a), vertexAt(tail - side, 0), vertexAt(tail + side, 0),
                                   vertexAt(head + side, color.a)});
    }
    list.AddQuads(quads, *Material::Plain(shader::kTransparent));
}

}  // namespace engine
