/*
 * Prepares a graphic for the outline shader. `Graphic` sets the material and asks for a rebuild,
 * during which each triangle is widened and given its outline data. Colour and width are stored in
 * the vertices, so a change to either shows only after `_Refresh`.
 */
#include "ui/widgets/uic_out_line.h"

#include "engine/render/material.h"

namespace game {

REGISTER_COMPONENT(UICOutLine);

namespace {

Vec2 _Min(Vec2 a, Vec2 b, Vec2 c) { return glm::min(a, glm::min(b, c)); }
Vec2 _Max(Vec2 a, Vec2 b, Vec2 c) { return glm::max(a, glm::max(b, c)); }

}  // namespace

void UICOutLine::Describe(Fields& fields) {
    fields("OutlineColor", OutlineColor);
    fields("OutlineWidth", OutlineWidth);
}

void UICOutLine::Graphic() {
    const auto graphic = GetGraphic();
    if (!graphic) return;
    const Shared<Material> material = graphic->GetMaterial();
    if (!material || material->ShaderName() != shader::kUiOutline) {
        graphic->SetMaterial(MakeShared<Material>(shader::kUiOutline));
    }
    _Refresh();
}

void UICOutLine::_ProcessVertices(std::span<UiVertex> vertices) const {
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        // Copies, because the loop below moves the vertices while the bounds must come from the
        // original triangle. One or two vertices left over at the end are not touched.
        const UiVertex a = vertices[0], b = vertices[1], c = vertices[2];
        const Vec2 centre = (_Min(a.position, b.position, c.position) + _Max(a.position, b.position, c.position)) / 2.f;
        for (UiVertex& vertex : vertices.first(3)) {
            _SetNewPosAndUV(vertex, centre, _Min(a.uv0, b.uv0, c.uv0), _Max(a.uv0, b.uv0, c.uv0));
        }
    }
}

void UICOutLine::_SetNewPosAndUV(UiVertex& pVertex, Vec2 pPosCenter, Vec2 pUVOriginMin, Vec2 pUVOriginMax) const {
    const auto width = static_cast<float>(OutlineWidth);
    // Pushes each corner away from the centre: with centre 5 and width 2, x values of 0 and 10
    // become -2 and 12.
    pVertex.position.x += pPosCenter.x < pVertex.position.x ? width : -width;
    pVertex.position.y += pPosCenter.y < pVertex.position.y ? width : -width;
    pVertex.uv1 = {pUVOriginMin, 0, 0};
    pVertex.uv2 = {pUVOriginMax, 0, 0};
    // The colour is split over two channels, red and green here, blue and alpha in the tangent.
    pVertex.uv3 = {OutlineColor.r, OutlineColor.g, 0, 0};
    pVertex.tangent = {0, 0, OutlineColor.b, OutlineColor.a};
    pVertex.normal = {0, 0, width};
}

}  // namespace game
