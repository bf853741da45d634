#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

/// Merges the plain models on and below its object into one mesh, which moves with it and is culled cell by cell.
/// A model that later moves, hides or changes its material leaves the mesh and draws itself again.
class StaticScenery : public Drawable {
public:
    void PrepareToDraw() override;
    void Submit(DrawList& list) override;

private:
    /// A renderer merged into the scenery, with its meshes and placement.
    struct Member {
        Ref<MeshRenderer> renderer;
        ModelMeshes meshes;
        Mat4 placement;  ///< Relative to this object.
    };

    void OnDisable() override;
    bool CanMerge(const MeshRenderer& renderer) const;
    bool HasChanged(const Member& member) const;
    void Gather();
    void Merge();

    std::vector<Member> members;
    bool gathered = false;
    ModelMeshes merged;
};

}  // namespace engine
