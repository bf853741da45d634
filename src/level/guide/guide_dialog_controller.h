#pragma once

#include "engine/animation/tween.h"
#include "foundation/prelude.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// The box through which the guide speaks.
class GuideDialogController : public Component {
public:
    void Describe(Fields& fields) override;

    /// `isOneByOne` types the text out, and only then can the next button show.
    void ShowLeftContent(const std::string& contentKey, bool isOneByOne, bool isShowNextBtn);
    /// Puts the box beside the control that she points at, below it where there is room, and leaves her picture out,
    /// so that neither covers the control or what it belongs to.
    void KeepClearOf(const RectTransform& target);
    void OnClickNextButton();
    /// After the panel's closing clip.
    void Hide(Action<> afterHide);
    void HideImmediate();

    Ref<SceneObject> img_LevelMask;  ///< Darkens the tutorial level behind the box.

private:
    void Awake() override;

    void ShowButtons(bool isShown);
    Task Close(Action<> afterHide);

    Ref<SceneObject> nameContent;
    Ref<Text> nameText;
    Ref<Text> contentText;
    Ref<SceneObject> leftContent;  ///< The speaker's panel.
    Ref<SceneObject> portrait;     ///< Her picture, above the panel.
    Vec2 restPosition;             ///< Where the panel stands when she points at nothing.
    Ref<Animator> leftContentAnimator;
    Ref<SceneObject> NextButton;
    Ref<SceneObject> btn_Mask;  ///< Lets a tap anywhere do for the next button.
    Tween typing;
};

}  // namespace game
