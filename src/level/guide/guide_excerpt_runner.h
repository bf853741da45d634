#pragma once

#include "level/guide/guide_excerpt.h"

namespace game {

/// Steps through one excerpt. The tutorial's three excerpts each end by setting the player a goal that starts the next.
class GuideExcerptRunner : public SharedObject {
public:
    void StartGuide(std::string name, Shared<GuideExcerpt> excerpt);
    void GuideGoNext();

    bool IsOnGuide() const { return m_guideExcerpt && m_currentIndex != kIdle; }
    std::string RunningInfo() const { return Format("{0}:{1}", excerptName, m_currentIndex); }
    Ref<SceneObject> GroundArrow();

private:
    static constexpr int kIdle = -1;

    void RunStep(const GuideExcerptInfo& step);
    void Highlight(const GuideExcerptInfo& step);
    void OnTargetClicked();
    void Fail(const std::string& reason);
    void GuideComplete();

    bool IsTutorial() const;
    void SignGuidePass();
    void SendToArrow();
    void OnArrowReached();
    void SendIntoFight();

    int m_currentIndex = kIdle;
    Shared<GuideExcerpt> m_guideExcerpt;
    std::string excerptName;
    Ref<SceneObject> m_FX_ui_yindao_tishi;
};

}  // namespace game
