#pragma once

#include <span>

#include "engine/widgets/graphic.h"
#include "foundation/prelude.h"

namespace game {

/// Outlines its object's text or image in one pass: it grows each triangle, and tells the outline shader in the spare
/// vertex channels what to draw there. A text whose outline never changes is better served by its own `outline`.
class UICOutLine : public MeshModifier {
public:
    void Describe(Fields& fields) override;

    /// Gives the graphic the outline shader, unless it has that, and has its mesh built again.
    void Graphic();
    void _Refresh() { MarkGraphicDirty(); }
    void ModifyMesh(UiMesh& vh) override { _ProcessVertices(vh.vertices); }

    Color OutlineColor = kWhite;
    int OutlineWidth = 0;

private:
    void Start() override { Graphic(); }
    void _ProcessVertices(std::span<UiVertex> vertices) const;
    void _SetNewPosAndUV(UiVertex& pVertex, Vec2 pPosCenter, Vec2 pUVOriginMin, Vec2 pUVOriginMax) const;
};

}  // namespace game
