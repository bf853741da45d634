#pragma once

#include "engine/animation/tween.h"
#include "ui/windows/ui_window_base.h"

namespace engine {
class Image;
}

namespace game {

class TimeManager;

/// Fades the screen's blackness between two opacities, given as `float`, and then closes itself.
class MaskWindow : public UIWindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen() override {}
    void OnOpen(const Args& objs) override;
    bool ReopensInPlace() const override { return true; }

private:
    void CloseSoon();

    Ref<Image> m_maskImage;
    Tween m_tween;
    Shared<TimeManager> m_timer;
};

/// Takes every touch until its opener closes it, or for six seconds at most.
class MaskUIWindow : public UIWindowBase {
public:
    using UIWindowBase::OnOpen;
    void OnOpen() override { time = 0; }

private:
    void Update() override;

    float time = 0;
};

}  // namespace game
