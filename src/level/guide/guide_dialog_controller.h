#pragma once

#include "engine/animation/tween.h"
#include "foundation/prelude.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

/// The box through which the guide speaks.
class GuideDialogController : public Component {
public:
    void Describe(Fields& fields) override;

    /// `isOneByOne` types the text out, and only then can the next button show.
    void ShowLeftContent(const std::string& contentKey, bool isOneByOne, bool isShowNextBtn);
    void OnClickNextButton();
    /// After the panel's closing clip.
    void Hide(Action<> afterHide);
    void HideImmediate();

    Ref<SceneObject> img_LevelMask;  ///< Darkens the tutorial level behind the box.

private:
    void Awake() override { leftContent->SetActive(false); }

    void ShowButtons(bool isShown);
    Task Close(Action<> afterHide);

    Ref<SceneObject> nameContent;
    Ref<Text> nameText;
    Ref<Text> contentText;
    Ref<SceneObject> leftContent;  ///< The speaker's panel.
    Ref<Animator> leftContentAnimator;
    Ref<SceneObject> NextButton;
    Ref<SceneObject> btn_Mask;  ///< Lets a tap anywhere do for the next button.
    Tween typing;
};

}  // namespace game
