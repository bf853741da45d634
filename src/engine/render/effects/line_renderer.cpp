/*
 * Turns the listed points into ribbon knots, rebuilt on each call.
 */
#include "engine/render/effects/line_renderer.h"

#include "engine/assets/template.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer);
AT_STARTUP(AddTemplateShorthand("line", "LineRenderer"));

void LineRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields("positions", positions);
    fields("worldSpace", worldSpace);
}

std::vector<RibbonRenderer::Knot> LineRenderer::Knots() const {
    std::vector<Knot> knots;
    float length = 0;
    for (const Vec3& position : positions) {
        const Vec3 world = worldSpace ? position : Object()->TransformPoint(position);
        if (!knots.empty()) length += Distance(knots.back().position, world);
        // A point that adds no length is dropped, so neighbouring knots never share a place:
        // points at 0, 0 and 4 leave two knots, at lengths 0 and 4.
        if (knots.empty() || length > knots.back().along) knots.push_back({world, length});
    }
    for (Knot& knot : knots) knot.along = InverseLerp(0, length, knot.along);
    return knots;
}

}  // namespace engine
