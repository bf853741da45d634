#pragma once

#include <string>

#include "foundation/prelude.h"

namespace engine {
class Material;
}

namespace game {

/// Gives its object's renderer a material that is held only for as long as the object lives.
class SyncLoadMatrital : public Component {
public:
    void Describe(Fields& fields) override;

    std::string MaterialAddress;

private:
    void Awake() override;
    void OnDestroy() override;

    Shared<Material> m_handle;
};

}  // namespace game
