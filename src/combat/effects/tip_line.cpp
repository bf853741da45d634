/*
 * Draws a line through a list of local points until its time has run out. The points are turned
 * into world space at each Submit, so the line moves with its object.
 */
#include "combat/effects/tip_line.h"

#include "engine/render/draw_list.h"

namespace game {

REGISTER_COMPONENT(TipLine);

void TipLine::LineInfo::Describe(Fields& fields) {
    fields("fDuration", fDuration);
    fields("vecLine", vecLine);
    fields("color", color);
}

void TipLine::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("lineInfo", lineInfo);
}

void TipLine::Update() { lineInfo.fDuration -= Time::Delta(); }

void TipLine::Submit(DrawList& list) {
    // A time of exactly 0 is still drawn.
    if (lineInfo.fDuration < 0 || Count(lineInfo.vecLine) < 2) return;
    std::vector<Vec3> points;
    for (const Vec3& point : lineInfo.vecLine) points.push_back(Object()->TransformPoint(point));
    list.AddLine(points, lineInfo.color);
}

}  // namespace game
