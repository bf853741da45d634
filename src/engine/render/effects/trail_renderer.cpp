/*
 * Remembers where the object has been and turns those places into the knots of a ribbon. Each
 * update ages the marks, drops old ones at the back and may add one at the front. Drawing and
 * measuring both derive the knots afresh from the marks.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/assets/template.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kLeap = 80;

}  // namespace

REGISTER_COMPONENT(TrailRenderer);
AT_STARTUP(AddTemplateShorthand("trail", "TrailRenderer"));

void TrailRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields("time", time);
    fields("minDistance", minDistance);
    fields("emitting", emitting);
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    for (Mark& mark : marks) mark.age += Time::Delta();
    // One expired mark stays, so that the tail shrinks evenly towards the next.
    while (!marks.empty() && marks[marks.size() > 1 ? marks.size() - 2 : 0].age >= time) marks.pop_back();
    // The marks have already aged above, so a trail that stops emitting fades out instead of
    // freezing.
    if (!emitting) return;

    const Vec3 place = Object()->Position();
    if (!marks.empty() && Distance(marks.front().position, place) > kLeap) Clear();
    if (marks.empty() || Distance(marks.front().position, place) >= minDistance)
        marks.insert(marks.begin(), {place, 0});
}

std::vector<RibbonRenderer::Knot> TrailRenderer::Knots() const {
    std::vector<Knot> knots;
    if (marks.empty() || time <= 0) return knots;
    const Vec3 place = Object()->Position();
    // Marks are added only every `minDistance`, so the object's own place bridges the gap to the
    // newest one.
    if (emitting && place != marks.front().position) knots.push_back({place, 0});
    for (const Mark& mark : marks) {
        const float along = mark.age / time;
        if (along <= 1) {
            knots.push_back({mark.position, along});
        } else if (!knots.empty()) {
            // Cuts the ribbon off exactly at 1: between knots at 0.8 and 1.3 that is 0.4 of the
            // way.
            const Knot last = knots.back();
            knots.push_back({Lerp(last.position, mark.position, InverseLerp(last.along, along, 1)), 1});
        }
    }
    return knots;
}

}  // namespace engine
