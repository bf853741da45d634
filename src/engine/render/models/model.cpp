/*
 * Holds a model's description and hands out its built meshes, shared by variant and palette.
 * `Build` looks in the cache before it calls `BuildModel`; `RestPose` reads bone positions from
 * the skeleton template, and `AtRest` uses them to turn a skinned build into a rigid one.
 */
#include "engine/render/models/model.h"

#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/models/model_builder.h"

namespace engine {

REGISTER_ASSET(Model);

const Material& ModelMeshes::SoftMaterial() {
    // Before the coats and effects, since most soft parts lie on the ground.
    constexpr int kQueue = 2500;
    // Made on the first call and never deleted, so the reference stays valid until the program
    // ends.
    static const Material& material = *[] {
        auto* made = new Material(shader::kTransparent);
        made->SetRenderQueue(kQueue);
        return made;
    }();
    return material;
}

void Model::Describe(Fields& fields) {
    fields("parts", parts);
    fields("palette", palette);
    fields("variants", variants);
    fields("skeleton", skeleton);
}

ModelMeshes Model::Build(int variant, const Palette& overrides) const {
    const std::pair key(variant, overrides.Key());
    if (const auto found = built.find(key); found != built.end()) {
        const Built& earlier = found->second;
        const ModelMeshes meshes{Shared<Mesh>(earlier.solid.lock()), Shared<Mesh>(earlier.soft.lock())};
        // A mesh that has died locks to null and no longer agrees with its flag, which forces a
        // new build. One that was absent from the start agrees, and the entry is still good.
        if (earlier.hasSolid == bool(meshes.solid) && earlier.hasSoft == bool(meshes.soft)) return meshes;
    }
    const ModelMeshes meshes = BuildModel(parts, PaletteOf(variant).With(overrides), variant);
    const bool isLarge = meshes.solid && !meshes.solid->Cells().empty();
    // A solid mesh with cells counts as large; its entry then holds weak pointers alone. The entry
    // is written after the build, so a build that throws leaves none behind.
    built[key] = {meshes.solid.Pointer(), meshes.soft.Pointer(), isLarge ? ModelMeshes() : meshes, bool(meshes.solid),
                  bool(meshes.soft)};
    return meshes;
}

ModelMeshes Model::AtRest(const ModelMeshes& meshes) const {
    const auto settle = [&](const Shared<Mesh>& mesh) {
        if (!mesh || mesh->Limbs().empty()) return mesh;
        // Works on a copy, since the mesh is shared with others who still need its limbs.
        Geometry geometry{mesh->Vertices(), mesh->Indices()};
        for (const Mesh::Limb& limb : mesh->Limbs())
            geometry.Move(limb.firstVertex, limb.vertexCount, RestPose(limb.bone));
        return MakeShared<Mesh>(std::move(geometry.vertices), std::move(geometry.indices));
    };
    return {settle(meshes.solid), settle(meshes.soft)};
}

Mat4 Model::RestPose(std::string_view bone) const {
    const Ref<SceneObject> root = skeleton.empty() ? nullptr : Assets::LoadTemplate(skeleton);
    const Ref<SceneObject> object = root ? root->FindDescendant(bone) : nullptr;
    return object ? object->WorldMatrix() : Mat4(1);
}

Palette Model::PaletteOf(int variant) const {
    const Palette* colors = variants.Find(variant);
    // A variant without colours of its own is no mistake; it gets the base palette.
    return colors ? palette.With(*colors) : palette;
}

}  // namespace engine
