/*
 * Shows the guide's speech box, types out its text and moves it away from the control that she
 * talks about. ShowLeftContent resets everything that an earlier line left behind, so KeepClearOf
 * has to follow it, not precede it. The next button hands control back to GuideManager. Hide plays
 * the closing clip and then calls back, while HideImmediate cuts everything short.
 */
#include "level/guide/guide_dialog_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/widget_tweens.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/util/tools.h"
#include "level/guide/guide_manager.h"
#include "level/guide/guide_texts.h"

namespace game {

REGISTER_COMPONENT(GuideDialogController);

namespace {

constexpr const char* kClosingClip = "FX_UI_juqing_duihua1_end";
constexpr float kTypingDelay = 0.7f;
constexpr float kSecondsPerCharacter = 0.06f;
constexpr float kGapToTarget = 24;  ///< Between the box and the control that she points at, in reference units.

int CharacterCount(std::string_view utf8) {
    // Counts the bytes that do not continue a UTF-8 character. An é takes two bytes, 0xC3 and
    // 0xA9, and only the first is counted. Counting bytes would make accented or Chinese text type
    // too slowly.
    return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

void GuideDialogController::Describe(Fields& fields) {
    fields("nameContent", nameContent);
    fields("nameText", nameText);
    fields("contentText", contentText);
    fields("leftContent", leftContent);
    fields("leftContentAnimator", leftContentAnimator);
    fields("portrait", portrait);
    fields("NextButton", NextButton);
    fields("btn_Mask", btn_Mask);
    fields("img_LevelMask", img_LevelMask);
    fields.Method("OnClickNextButton", this, &GuideDialogController::OnClickNextButton);
}

void GuideDialogController::Awake() {
    leftContent->SetActive(false);
    // Noted before anything moves the box, since every later placement starts from here.
    restPosition = RectTransform::Of(*leftContent)->AnchoredPosition();
}

void GuideDialogController::ShowLeftContent(const std::string& contentKey, bool isOneByOne, bool isShowNextBtn) {
    // Stops a Close that is still running, which would otherwise hide the new line when its clip
    // ends. Its callback is then not called.
    StopAllTasks();
    typing.Kill();
    Object()->SetActive(true);
    ShowButtons(false);
    leftContent->SetActive(true);
    portrait->SetActive(true);
    RectTransform::Of(*leftContent)->SetAnchoredPosition(restPosition);
    nameText->SetText(Localised(text::kGuideName));

    const std::string content = Localised(contentKey);
    contentText->SetText(isOneByOne ? "" : content);
    if (!isOneByOne) return;
    // The duration grows with the text, so the pace stays the same: 20 characters take 1.2 seconds
    // after the delay. The buttons can appear only when the typing is complete.
    typing = Tweens::Type(contentText, content, kSecondsPerCharacter * static_cast<float>(CharacterCount(content)))
                 .SetEase(Ease::Linear)
                 .SetDelay(kTypingDelay)
                 .OnComplete({this, [=, this] { ShowButtons(isShowNextBtn); }});
}

// Tries below the target first, then above it, and changes only the height. The box must be at
// rest when this is called, because the shift is measured from where it is now but added to
// `restPosition`.
void GuideDialogController::KeepClearOf(const RectTransform& target) {
    portrait->SetActive(false);
    const Ref<RectTransform> box = RectTransform::Of(*leftContent);
    const Ref<RectTransform> area = RectTransform::Of(*Object());
    // On the screen, in pixels, y up.
    const Rect room = area->ScreenRect();
    const Rect now = box->ScreenRect();
    const Rect aim = target.ScreenRect();
    const float pixelsPerUnit = room.Size().y / area->Height();
    const float gap = kGapToTarget * pixelsPerUnit;
    const float height = now.Size().y;
    // How far the name sticks out over the box. It needs room too, whichever side is chosen.
    const float nameAbove = std::max(RectTransform::Of(*nameContent)->ScreenRect().max.y - now.max.y, 0.0f);

    float bottom = aim.min.y - gap - nameAbove - height;
    if (bottom < room.min.y) bottom = aim.max.y + gap;
    if (bottom + height + nameAbove > room.max.y) return;  // No room on either side: it stays where it was.
    // Back from pixels to units: at 2 pixels per unit, a box that has to rise from 100 to 512
    // moves up by 206.
    box->SetAnchoredPosition(restPosition + Vec2(0, (bottom - now.min.y) / pixelsPerUnit));
}

void GuideDialogController::ShowButtons(bool isShown) {
    NextButton->SetActive(isShown);
    btn_Mask->SetActive(isShown);
}

void GuideDialogController::OnClickNextButton() {
    PlayClick();
    // Hidden before the guide moves on, so that a second click cannot skip a step.
    ShowButtons(false);
    GuideManager::Instance().GuideGoNext();
}

void GuideDialogController::Hide(Action<> afterHide) {
    // With nothing on show there is no clip to wait for, so the callback runs at once.
    if (!leftContent->IsActive()) return afterHide();
    StartTask(Close(std::move(afterHide)));
}

Task GuideDialogController::Close(Action<> afterHide) {
    leftContentAnimator->Play(kClosingClip);
    co_await Seconds(Tools::GetLengthByName(kClosingClip, leftContentAnimator));
    // First, since `afterHide` may bring the next line.
    leftContent->SetActive(false);
    Object()->SetActive(false);
    afterHide();
}

// A Close that is under way is dropped together with its callback, so whoever waits for that must
// not rely on it after this.
void GuideDialogController::HideImmediate() {
    StopAllTasks();
    typing.Kill();
    Object()->SetActive(false);
}

}  // namespace game
