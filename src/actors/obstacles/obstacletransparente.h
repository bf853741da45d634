#pragma once

#include "foundation/prelude.h"

namespace engine {
class Material;
struct RaycastHit;
}  // namespace engine

namespace game {

class UpdateSpaceTimeAction;

/// On the camera: makes whatever stands between it and the hero see-through.
class Obstacletransparente : public Component {
public:
    /// A faded object, and the materials that it gets back.
    struct MyRenderingMode {
        std::vector<Shared<Material>> material;
        Ref<SceneObject> obj;
    };

    void Describe(Fields& fields) override { fields("transparencyMaterial", transparencyMaterial); }

    Shared<Material> transparencyMaterial;
    std::vector<MyRenderingMode> hitObjs;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void Check();
    void FadeOnly(const std::vector<RaycastHit>& hits);
    void Fade(Ref<SceneObject> object);

    Ref<SceneObject> _target;
    Shared<UpdateSpaceTimeAction> m_updateSpaceTimeAction;
};

}  // namespace game
