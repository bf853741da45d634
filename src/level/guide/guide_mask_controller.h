#pragma once

#include "engine/animation/tween.h"
#include "foundation/prelude.h"

namespace engine {
class Image;
}

namespace game {

class EventPermeate;
class GuideDialogController;
class UIFXHander;

/// The guide's cover over the whole screen. It blocks input, or dims all but one control and lets a tap through to it.
class GuideMaskController : public Component {
public:
    void Describe(Fields& fields) override;

    void SetDisableInput(bool hideDialog);
    /// Closes in on a widget. An empty key shows no dialogue.
    void SetGuideTarget(Ref<SceneObject> gameObject, const std::string& messageKey, Vec2 sizeOffset = {});
    /// Types out a line of dialogue, and waits for a tap.
    void SetGuideTarget(const std::string& messageKey);
    void SetiLevelMaskActive(bool isShow);
    /// Lets the dialogue box leave first.
    void Hide(Action<> afterHide = {});

private:
    void Awake() override;

    void CutOut(Ref<SceneObject> target, Vec2 sizeOffset);
    void Paint(Color tint, Vec4 cutOut);
    void HideImmediate();

    Ref<EventPermeate> m_eventPermeate;
    Ref<Image> m_maskImage;
    Shared<UIFXHander> m_buttenFX;
    Ref<GuideDialogController> m_guideDialogController;
    Color guideingColor;
    Color disableInputColor;
    Tween closingIn;
};

}  // namespace game
