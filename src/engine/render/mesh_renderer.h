#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/models/model.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a model, or a mesh made in code. Parts that name a bone follow the scene object of that name.
/// Template shorthands: `model`, `parts`, `variant`, `material`.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    const Shared<Model>& GetModel() const { return model; }
    void SetModel(Shared<Model> value, int newVariant = 0);
    /// Takes the place of the model.
    void SetMesh(Shared<Mesh> value);
    /// The mesh that was set, or else the model's solid parts, built on first use.
    Shared<Mesh> GetMesh() const { return Meshes().solid; }
    const ModelMeshes& Meshes() const;

    /// From now on each bone is the first of these objects that has its name. Without this call, bones are looked for
    /// below this object, then below each of its three nearest ancestors. One that is not found stays in its rest pose.
    void RebindBones(std::vector<Ref<SceneObject>> candidates);
    /// The object that the parts of that bone follow; empty if there is none.
    Ref<SceneObject> FindBone(std::string_view name) const;

    bool DrawsIn(const View& view) const override { return !merged && Renderer::DrawsIn(view); }
    std::optional<Bounds> WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    friend class StaticScenery;
    friend class ModelPalette;

    void OnParentChanged() override { Invalidate(); }
    void Invalidate();
    std::vector<Mat4> Pose(const Mesh& skinned) const;
    void SubmitMesh(DrawList& list, const Shared<Mesh>& part, const Material& material, Color color) const;

    Shared<Model> model;
    Json writtenParts;  ///< The field `parts`, until it is made into a model.
    int variant = 0;
    Shared<Mesh> mesh;
    std::vector<Ref<SceneObject>> boneCandidates;
    bool merged = false;  ///< A `StaticScenery` draws it.

    mutable std::optional<ModelMeshes> meshes;
    mutable Shared<Model> builtModel;
    mutable int builtVariant = 0;
    mutable std::map<std::string, Ref<SceneObject>> bones;
};

/// Recolours the models on and below its object; a nearer one holds over a farther one. Template shorthand: `palette`.
class ModelPalette : public Component {
public:
    void Describe(Fields& fields) override { fields("colors", palette); }

    const Palette& Get() const { return palette; }
    void Set(Palette value);

private:
    Palette palette;
};

}  // namespace engine
