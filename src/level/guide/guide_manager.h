#pragma once

#include "foundation/singletons/base_singlton.h"

namespace game {

class GuideExcerptRunner;
class GuideMaskController;

/// Runs the guide's excerpts, one at a time, and owns the mask that they talk through.
class GuideManager : public BaseSinglton<GuideManager> {
public:
    void Init() override;
    /// `complete` does not run if the template is missing.
    void LoadMaskController(Action<> complete);

    /// Throws if one is running, or if there is none of that name.
    void StartGuide(const std::string& guideExcerptName);
    void GuideGoNext();

    bool IsOnGuide() const;
    Ref<GuideMaskController> MaskController() const { return m_maskController; }
    /// The arrow on the tutorial's ground; nothing in other levels.
    Ref<SceneObject> FX_ui_yindao_tishi() const;

private:
    Shared<GuideExcerptRunner> m_guideExcerptRunner;
    Ref<GuideMaskController> m_maskController;
};

}  // namespace game
