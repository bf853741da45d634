#pragma once

#include <array>

#include "foundation/prelude.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

/// Switches the rings and arrows around a merchant between their own materials and a second set.
class NpcGirlEffect : public Component {
public:
    void Describe(Fields& fields) override;

    void Change() { Apply({q01, q01_alp, m_alp, q03_uv, {arrows01, arrows02, arrows03}}); }
    void Break() { Apply(original); }

private:
    static constexpr int kArrowKinds = 3;

    /// The materials of one colour of the marker.
    struct Look {
        Shared<Material> ring, ringLayer, middleLayer, scrollingRing;
        std::array<Shared<Material>, kArrowKinds> arrows;
    };

    void Start() override;
    void Apply(const Look& look);

    std::array<Ref<Renderer>, 2> rings;
    std::array<Ref<Renderer>, 2> ringLayers;
    Ref<Renderer> middleLayer;
    Ref<Renderer> scrollingRing;
    std::array<Ref<Renderer>, kArrowKinds> arrows;  ///< One of each kind.
    Ref<SceneObject> jtObj;                         ///< Every arrow lies below it; its place tells its kind.
    Shared<Material> q01, q01_alp, m_alp, q03_uv, arrows01, arrows02, arrows03;
    Look original;
};

}  // namespace game
