#pragma once

#include <map>
#include <string>

#include "engine/assets/asset.h"
#include "engine/render/mesh.h"
#include "engine/render/models/palette.h"

namespace engine {

class Material;

/// A model, built. Either mesh may be absent.
struct ModelMeshes {
    static const Material& SoftMaterial();

    Shared<Mesh> solid;
    Shared<Mesh> soft;  ///< Halos, shadows and the other parts that blend whatever the renderer's material is.
};

/// A tree of coloured primitives, merged into one mesh when it is first needed. docs/content.md has the notation.
class Model : public Asset {
public:
    void Describe(Fields& fields) override;

    /// All who ask for a variant and palette share one build. Throws, naming file and line, on a mistake in the parts.
    ModelMeshes Build(int variant = 0, const Palette& overrides = {}) const;
    /// A build with its bones in the rest pose, as rigid meshes.
    ModelMeshes AtRest(const ModelMeshes& meshes) const;
    /// Where a bone lies in the model's skeleton; the identity if that has no such bone.
    Mat4 RestPose(std::string_view bone) const;
    /// The model's own colours in a variant.
    Palette PaletteOf(int variant) const;

    Json parts;  ///< As written.

private:
    /// A small build is kept for good; a piece of map only while something draws it.
    struct Built {
        std::weak_ptr<Mesh> solid, soft;
        ModelMeshes kept;
        bool hasSolid = false, hasSoft = false;
    };

    Palette palette;
    OrderedMap<int, Palette> variants;
    std::string skeleton;  ///< The address of a template whose objects are the bones.
    mutable std::map<std::pair<int, std::string>, Built> built;
};

}  // namespace engine
