/*
 * Draws a model, or a mesh set in code, by turning it into entries of a draw list. `Meshes` builds
 * the solid and soft meshes on first use and keeps them; `Submit` and `WorldBounds` both start
 * from it. A mesh with limbs goes through `Pose`, which finds a matrix per limb and remembers the
 * bones by name. `Meshes` notices a new model or variant by itself, but a change of parent,
 * palette or set mesh has to pass through `Invalidate`, which drops both caches.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/template.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// A part's skeleton is its parent or grandparent; looking much farther would find somebody else's.
constexpr int kAncestorsSearched = 3;

// Climbs to the root first and lays an object's own colours over those from above on the way back,
// so the nearest palette wins.
Palette PaletteAround(const Ref<SceneObject>& object) {
    if (!object) return {};
    const Palette outer = PaletteAround(object->Parent());
    const Ref<ModelPalette> own = object->GetComponent<ModelPalette>();
    return own ? outer.With(own->Get()) : outer;
}

}  // namespace

REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(ModelPalette);
AT_STARTUP(AddTemplateShorthand("model", "MeshRenderer", "model"));
AT_STARTUP(AddTemplateShorthand("parts", "MeshRenderer", "parts"));
AT_STARTUP(AddTemplateShorthand("variant", "MeshRenderer", "variant"));
AT_STARTUP(AddTemplateShorthand("material", "MeshRenderer", "material"));
AT_STARTUP(AddTemplateShorthand("palette", "ModelPalette", "colors"));

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("model", model);
    fields("parts", writtenParts);
    fields("variant", variant);
}

void MeshRenderer::OnFieldsChanged() {
    Renderer::OnFieldsChanged();
    if (writtenParts.IsNull()) return;
    model = MakeShared<Model>();
    // Emptying the field keeps a later change of some other field from making the model anew. When
    // both `model` and `parts` are written, the parts win.
    model->parts = std::exchange(writtenParts, nullptr);
}

void MeshRenderer::SetModel(Shared<Model> value, int newVariant) {
    model = std::move(value);
    variant = newVariant;
    // A set mesh goes before the model in `Meshes`, so it has to be cleared for the new model to
    // show.
    SetMesh(nullptr);
}

void MeshRenderer::SetMesh(Shared<Mesh> value) {
    mesh = std::move(value);
    Invalidate();
}

const ModelMeshes& MeshRenderer::Meshes() const {
    if (meshes && builtModel == model && builtVariant == variant) return *meshes;
    // Set first, so that a faulty model is reported once and not in every frame.
    meshes = ModelMeshes{mesh, nullptr};
    // If `Build` throws, these already match, and the renderer draws nothing until its model or
    // variant changes or it is invalidated.
    builtModel = model;
    builtVariant = variant;
    if (!mesh && model) meshes = model->Build(variant, PaletteAround(Object()));
    return *meshes;
}

void MeshRenderer::RebindBones(std::vector<Ref<SceneObject>> candidates) {
    boneCandidates = std::move(candidates);
    // Names found earlier may point to objects outside the new list, so they are looked up again.
    // An empty list brings back the search through the hierarchy.
    bones.clear();
}

Ref<SceneObject> MeshRenderer::FindBone(std::string_view name) const {
    if (!boneCandidates.empty()) {
        const auto found =
            std::ranges::find_if(boneCandidates, [&](auto& bone) { return bone && bone->Name() == name; });
        // Once candidates are given, a name that is missing among them is not looked for in the
        // hierarchy.
        return found == boneCandidates.end() ? nullptr : *found;
    }
    Ref<SceneObject> top = Object();
    for (int level = 0; top && level <= kAncestorsSearched; ++level, top = top->Parent()) {
        // The name of `top` itself counts from the parent upwards, levels 1 to 3; at level 0 the
        // search covers what lies below this object.
        if (const Ref<SceneObject> bone = top->Name() == name && level > 0 ? top : top->FindDescendant(name))
            return bone;
    }
    return nullptr;
}

std::optional<Bounds> MeshRenderer::WorldBounds() const {
    std::optional<Bounds> all;
    const auto include = [&](const Bounds& bounds) { all = all ? Union(*all, bounds) : bounds; };
    for (const Mesh* part : {Meshes().solid.Get(), Meshes().soft.Get()}) {
        if (!part) continue;
        // A rigid mesh has one box, moved by this object; its pose is empty, so the loop below
        // adds nothing. A skinned mesh adds a box per limb, moved by its bone.
        if (part->Limbs().empty()) include(Transformed(part->LocalBounds(), Object()->WorldMatrix()));
        const std::vector<Mat4> pose = Pose(*part);
        for (size_t i = 0; i < pose.size(); ++i) include(Transformed(part->Limbs()[i].bounds, pose[i]));
    }
    return all;
}

void MeshRenderer::Submit(DrawList& list) {
    const auto& [solid, soft] = Meshes();
    const std::vector<Shared<Material>>& layers = SharedMaterials();
    // The solid mesh is drawn once per material, and the tint colours the first layer alone.
    for (size_t i = 0; solid && i < layers.size(); ++i) SubmitMesh(list, solid, *layers[i], i == 0 ? tint : kWhite);
    if (!soft) return;
    // Halos and shadows follow the body as it fades, dims or dissolves.
    const Surface& body = layers.front()->Resolved();
    // A coat counts as fully there: 1 * (1 - 0) leaves the alpha as it is. Otherwise, with x = 0.5
    // and y = 0.2, the alpha is multiplied by 0.5 * 0.8 = 0.4, and at 0 the soft mesh is not
    // submitted.
    const Vec4 params = body.state.program.shading == Shading::Coat ? Vec4(1, 0, 0, 0) : body.state.params[0];
    Color color = tint * ToColor(body.tint);
    color.a *= params.x * (1 - params.y);
    if (color.a > 0) SubmitMesh(list, soft, ModelMeshes::SoftMaterial(), color);
}

void MeshRenderer::Invalidate() {
    meshes.reset();
    bones.clear();
    // Lets the renderer draw itself again, since what was merged may no longer match it.
    merged = false;
}

std::vector<Mat4> MeshRenderer::Pose(const Mesh& skinned) const {
    std::vector<Mat4> pose;
    pose.reserve(skinned.Limbs().size());
    for (const Mesh::Limb& limb : skinned.Limbs()) {
        // A bone that was not found leaves an empty entry and is searched for again at the next
        // pose, so it is picked up if it appears later.
        Ref<SceneObject>& bone = bones[limb.bone];
        if (!bone) bone = limb.bone.empty() ? Object() : FindBone(limb.bone);
        pose.push_back(bone ? bone->WorldMatrix()
                            : Object()->WorldMatrix() * (model ? model->RestPose(limb.bone) : Mat4(1)));
    }
    return pose;
}

void MeshRenderer::SubmitMesh(DrawList& list, const Shared<Mesh>& part, const Material& material, Color color) const {
    if (material.Resolved().invisible) return;
    if (part->Limbs().empty()) {
        list.AddMesh(part, Object()->WorldMatrix(), material, color);
    } else {
        list.AddSkinnedMesh(*part, Pose(*part), material, color);
    }
}

void ModelPalette::Set(Palette value) {
    palette = std::move(value);
    // Colours are baked into the vertices of a built mesh, so a new palette shows only after the
    // renderers below have dropped theirs.
    for (const Ref<MeshRenderer>& renderer : Object()->GetComponentsInChildren<MeshRenderer>(Among::All)) {
        renderer->Invalidate();
    }
}

}  // namespace engine
