#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

/// A graphic's triangles in its object's space, three vertices each.
struct UiMesh {
    static constexpr int kQuadVertices = 6;

    /// `uv.min` goes to the bottom left corner.
    void AddQuad(const Rect& rect, const Rect& uv, Color color);

    std::vector<UiVertex> vertices;
};

/// Something that a canvas draws in its object's rectangle. Its mesh is built only when it is needed.
class Graphic : public Widget {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    virtual Color GetColor() const { return color; }
    virtual void SetColor(Color value);
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
    /// Nothing stands for the ordinary interface material.
    Shared<Material> GetMaterial() const { return material; }
    void SetMaterial(Shared<Material> value) { material = std::move(value); }

    /// Fades a second colour, which multiplies the first, in unscaled time. Controls show their state with it.
    void CrossFadeTint(Color target, float seconds);
    Color Tint() const;

    void SetVerticesDirty() { meshIsStale = true; }
    /// After `OnPopulateMesh` and the object's mesh modifiers.
    const UiMesh& GetMesh();
    /// Nothing for plain colour.
    virtual Shared<Texture> MainTexture() const { return nullptr; }
    /// The size that layouts give it.
    virtual float PreferredSize(Axis) { return 0; }

    /// Stops the pointer even though nothing on its object listens.
    bool blocksPointer = false;
    bool grey = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPopulateMesh(UiMesh& toFill) = 0;
    /// Marks the mesh and the layouts that depend on the preferred size.
    void SetContentDirty();

    Color color = kWhite;

private:
    Shared<Material> material;
    UiMesh mesh;
    Rect meshRect;
    bool meshIsStale = true;

    Color tintFrom = kWhite;
    Color tintTo = kWhite;
    float tintStart = 0;
    float tintSeconds = 0;
};

/// Changes the mesh of its object's graphic at every rebuild.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;
    void OnFieldsChanged() override { MarkGraphicDirty(); }

    Ref<Graphic> GetGraphic() const { return GetComponent<Graphic>(); }

protected:
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
    void MarkGraphicDirty() const;
};

}  // namespace engine
