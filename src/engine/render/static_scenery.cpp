/*
 * Bakes the models below an object into one solid and one soft mesh, and takes them out again when
 * they change. The first `PrepareToDraw` gathers the members, and later ones only check them and
 * merge again if some have left. Nothing joins between gatherings: a model that is added later, or
 * that has left, stays out until the scenery is disabled on an active object and enabled again.
 */
#include "engine/render/static_scenery.h"

#include <glm/matrix.hpp>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// Above the rounding of positions some thousand units from the origin.
constexpr float kLeastMove = 0.01f;

// The first three columns are the axes and the last is the position, so one threshold covers
// turning, scaling and moving. A unit axis passes it after turning by about 0.6 degrees.
bool Differ(const Mat4& a, const Mat4& b) {
    for (int column = 0; column < 4; ++column) {
        if (glm::distance(a[column], b[column]) > kLeastMove) return true;
    }
    return false;
}

}  // namespace

REGISTER_COMPONENT(StaticScenery);

void StaticScenery::PrepareToDraw() {
    if (!gathered) return Gather();
    // The flag is cleared before the member is dropped, because afterwards nothing here would lead
    // back to that renderer.
    const size_t left = std::erase_if(members, [&](const Member& member) {
        if (!HasChanged(member)) return false;
        if (member.renderer) member.renderer->merged = false;
        return true;
    });
    if (left > 0) Merge();
}

void StaticScenery::Submit(DrawList& list) {
    const Mat4& toWorld = Object()->WorldMatrix();
    const auto add = [&](const Shared<Mesh>& mesh, const Material& material) {
        if (mesh && list.GetView().Sees(Transformed(mesh->LocalBounds(), toWorld)))
            list.AddMesh(mesh, toWorld, material);
    };
    add(merged.solid, *Material::Plain(shader::kLit));
    add(merged.soft, ModelMeshes::SoftMaterial());
}

void StaticScenery::OnDisable() {
    Drawable::OnDisable();
    if (!Object()->IsActive()) return;  // A pooled piece of map keeps its mesh for next time.
    // Models that are still alive must lose their flag here, or the next `Gather` would pass over
    // them as already merged.
    for (const Member& member : std::exchange(members, {})) {
        if (member.renderer) member.renderer->merged = false;
    }
    gathered = false;
}

// The merged solid mesh is submitted with the plain lit material and no tint, so a model with its
// own tint or a second material would lose its look.
bool StaticScenery::CanMerge(const MeshRenderer& renderer) const {
    const std::vector<Shared<Material>>& materials = renderer.SharedMaterials();
    return renderer.IsActiveAndEnabled() && renderer.tint == kWhite && materials.size() == 1 &&
           materials.front() == Material::Plain(shader::kLit);
}

bool StaticScenery::HasChanged(const Member& member) const {
    const Ref<MeshRenderer>& renderer = member.renderer;
    // The null test has to come first, as the others use the renderer. The last one compares
    // against where the scenery would carry the model: gathered 2 units along from a scenery at
    // 10, it is expected at 17 once the scenery is at 15, so moving both together changes nothing.
    return !renderer || !renderer->merged || !CanMerge(*renderer) || renderer->Meshes().solid != member.meshes.solid ||
           Differ(renderer->Object()->WorldMatrix(), Object()->WorldMatrix() * member.placement);
}

void StaticScenery::Gather() {
    gathered = true;
    const Mat4 toLocal = glm::inverse(Object()->WorldMatrix());
    const auto isSkinned = [](const Shared<Mesh>& mesh) { return mesh && !mesh->Limbs().empty(); };
    for (const Ref<MeshRenderer>& renderer : Object()->GetComponentsInChildren<MeshRenderer>()) {
        // A model that is flagged already belongs to another scenery, and taking it twice would
        // draw it twice.
        if (renderer->merged || !CanMerge(*renderer)) continue;
        const ModelMeshes& meshes = renderer->Meshes();
        if (isSkinned(meshes.solid) || isSkinned(meshes.soft)) continue;
        renderer->merged = true;
        members.push_back({renderer, meshes, toLocal * renderer->Object()->WorldMatrix()});
    }
    Merge();
}

// Rebuilds both meshes from the meshes and placements stored in the members. A part without
// triangles becomes null, which `Submit` skips.
void StaticScenery::Merge() {
    for (const auto part : {&ModelMeshes::solid, &ModelMeshes::soft}) {
        Geometry geometry;
        for (const Member& member : members) {
            if (member.meshes.*part) geometry.Append(*(member.meshes.*part), member.placement);
        }
        merged.*part = geometry.indices.empty()
                           ? nullptr
                           : MakeShared<Mesh>(std::move(geometry.vertices), std::move(geometry.indices));
    }
}

}  // namespace engine
