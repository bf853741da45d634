#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace game {

/// Shows the objects made for the current language and hides those made for the others.
class LanguageChangeCom : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<SceneObject>> chinese;
    std::vector<Ref<SceneObject>> chineseTra;
    std::vector<Ref<SceneObject>> english;

private:
    void Start() override;
    void OnDestroy() override;
    void Apply();
};

}  // namespace game
