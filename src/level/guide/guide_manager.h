#pragma once

#include "foundation/singletons/base_singlton.h"

namespace game {

/// Runs the guide's excerpts.
class GuideManager : public BaseSinglton<GuideManager> {  // UNBUILT
public:
    void Init() override { Object()->KeepAcrossScenes(); }
    void LoadMaskController(Action<> complete) { complete(); }
    void StartGuide(const std::string& /*guideExcerptName*/) {}
    Ref<SceneObject> FX_ui_yindao_tishi() { return nullptr; }
};

}  // namespace game
