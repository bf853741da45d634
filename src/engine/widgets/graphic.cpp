/*
 * Keeps each graphic's mesh until it goes stale or its rectangle changes. Setters and modifiers
 * only set marks, and GetMesh does the rebuilding when asked. The tint is worked out from the
 * clock at each call, so a fade needs no rebuild.
 */
#include "engine/widgets/graphic.h"

#include "engine/core/time.h"
#include "engine/render/material.h"

namespace engine {

void UiMesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
    // Pairs of right and top: two triangles that share the diagonal from bottom left to top right.
    constexpr bool kCorners[kQuadVertices][2]{{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const auto [right, top] : kCorners) {
        vertices.push_back({.position = {right ? rect.max.x : rect.min.x, top ? rect.max.y : rect.min.y, 0},
                            .color = color,
                            .uv0 = {right ? uv.max.x : uv.min.x, top ? uv.max.y : uv.min.y, 0, 0}});
    }
}

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("material", material);
    fields("blocksPointer", blocksPointer);
    fields("grey", grey);
}

void Graphic::OnFieldsChanged() { SetContentDirty(); }

void Graphic::OnEnable() { Rectangle()->MarkLayoutDirty(); }
void Graphic::OnDisable() { SetContentDirty(); }

void Graphic::SetContentDirty() {
    SetVerticesDirty();
    if (const auto rectangle = GetComponent<RectTransform>()) rectangle->MarkLayoutDirty();
}

void Graphic::SetColor(Color value) {
    if (std::exchange(color, value) != value) SetVerticesDirty();
}

void Graphic::CrossFadeTint(Color target, float seconds) {
    // Read before the other fields change, so a fade that interrupts another starts from the
    // colour reached so far.
    tintFrom = Tint();
    tintTo = target;
    tintStart = Time::UnscaledNow();
    tintSeconds = seconds;
}

Color Graphic::Tint() const {
    return tintSeconds > 0 ? Lerp(tintFrom, tintTo, (Time::UnscaledNow() - tintStart) / tintSeconds) : tintTo;
}

const UiMesh& Graphic::GetMesh() {
    const Rect rect = Rectangle()->LocalRect();
    // Comparing the rectangle catches a resize that marked nothing.
    if (!meshIsStale && rect == meshRect) return mesh;
    mesh.vertices.clear();
    OnPopulateMesh(mesh);
    // Each enabled modifier works on what the one before it left.
    for (const Ref<MeshModifier>& modifier : Object()->GetComponents<MeshModifier>()) {
        if (modifier->IsEnabled()) modifier->ModifyMesh(mesh);
    }
    meshRect = rect;
    meshIsStale = false;
    return mesh;
}

void MeshModifier::MarkGraphicDirty() const {
    if (const auto graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace engine
