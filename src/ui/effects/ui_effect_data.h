#pragma once

#include <string>

#include "foundation/singletons/base_singlton.h"

namespace engine {
class Material;
}

namespace game {

/// The materials and shaders that the interface shares.
class UIEffectData : public BaseSinglton<UIEffectData> {
public:
    void Init() override;

    Shared<Material> GrayMat;     ///< Arrives by the frame after the first use.
    std::string UIDefaultShader;  ///< Empty for the toolkit's own.
};

}  // namespace game
