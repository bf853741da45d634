/*
 * Shows three kinds of notice in one window: toasts, a rise in power and a level bar. Show picks
 * the kind from the first argument and hands the rest to ShowMsgOnly, ShowPower or ShowSliders.
 * Each then runs through timers and tweens, one step starting the next, and ends by calling Hide,
 * which closes the whole window. Toasts are handled by Messageitem objects that report back to
 * HideMess, while the power panel and the level bar are driven from here and call callBack near
 * their end.
 */
#include "screens/popups/message_window.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/widget_tweens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/method_extend.h"
#include "foundation/util/tools.h"
#include "screens/popups/message_item.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr float kPowerDelay = 0.3f;
constexpr float kPowerCountSeconds = 1;
constexpr const char* kPowerEndClip = "PowerUpgrade_end";
constexpr const char* kSlidersClip = "MessageDialogSliders";

}  // namespace

REGISTER_COMPONENT(MessageDialog);
REGISTER_COMPONENT(MessageWindow);

void MessageWindow::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("messageDialog", messageDialog);
}

void MessageDialog::Awake() {
    _messageItemRoot = Object()->At("MessageItemOnly");
    _slidersConetnt = Object()->At("SlidersContent");
    _slidersAnim = _slidersConetnt->GetComponent<ClipPlayer>();
    _slidersImage = _slidersConetnt->At<Image>("Sliders");
    _levelText = _slidersConetnt->At<Text>("Left/LevelText");
    _powerUpgrade = Object()->At("PowerUpgrade");
    powerAnimator = _powerUpgrade->GetComponent<Animator>();
    _oldPowerText = _powerUpgrade->At<Text>("TxtContent/tipsPowerText");
    _addPowerText = _powerUpgrade->At<Text>("TxtContent/addText");

    _messageItem = UIComponet::CreateInstance<Messageitem>(UIComType::MessageItem, _messageItemRoot);
    _messageItem->SetVisble(false);
    mScoreSequence = Tweens::NewSequence(this);
}

void MessageDialog::Show(const Args& objs) {
    // The first argument decides the types of the others. A toast brings both its message and its
    // seconds as text, the other two bring numbers. An unknown kind is ignored.
    switch (objs.Get<int>(0)) {
        case kToast: return ShowMsgOnly(Localised(objs.At(1).Text()), ParseFloat(objs.At(2).Text()));
        case kPowerChange: return ShowPower(objs.Get<int>(1), objs.Get<int>(2));
        case kLevelBar: return ShowSliders(objs.Get<float>(1), objs.Get<float>(2), objs.Get<int>(3), objs.Get<int>(4));
        default: return;
    }
}

void MessageDialog::Hide() { UIManager::CloseUIWindow<MessageWindow>(); }

// Toasts

void MessageDialog::ShowMsgOnly(int key, float seconds) { ShowMsgOnly(Localised(key), seconds); }

// Uses the one fixed item, so a second message replaces the first instead of joining it.
void MessageDialog::ShowMsgOnly(const std::string& text, float seconds) {
    _messageItemRoot->SetActive(true);
    _messageItem->ShowMessageByAnim(text, seconds, {this, &MessageDialog::HideMess});
}

void MessageDialog::ShowMsgMore(const std::string& text, float seconds) {
    _messageItemRoot->SetActive(true);
    // A free line is used again before a new one is made, so the list grows no longer than the
    // largest number of lines shown at once.
    Ref<Messageitem> item = Find(_listMessageItem, [](const Ref<Messageitem>& other) { return other->IsCanUse(); });
    if (!item) {
        item = UIComponet::CreateInstance<Messageitem>(UIComType::MessageItem, _messageItemRoot);
        _listMessageItem.push_back(item);
    }
    item->ShowMessageByAnim(text, seconds, {this, &MessageDialog::HideMess});
}

void MessageDialog::RecycleCom() {
    // The list is emptied first. A recycled item reports itself as busy, and if it stayed in the
    // list, HideMess would wait for it and never close the window.
    for (const Ref<Messageitem>& item : std::exchange(_listMessageItem, {})) item->Recycle();
}

void MessageDialog::HideMess(Ref<Messageitem>) {
    const auto isFree = [](const Ref<Messageitem>& item) { return item->IsCanUse(); };
    // Runs after each toast, but only the last one to finish gets past this line. With no extra
    // lines in the list, the fixed item alone decides.
    if (!std::ranges::all_of(_listMessageItem, isFree) || !isFree(_messageItem)) return;
    _messageItemRoot->SetActive(false);
    Hide();
}

// The power panel

void MessageDialog::ShowPower(int oldPower, int newPower) {
    // A panel still on display belongs to an earlier rise, whose timers would otherwise end the
    // new count too soon.
    if (_powerUpgrade->IsActiveSelf()) {
        for (Shared<TimeManager>* timer : {&time1, &time2, &time3}) {
            MyTimeManager::RemoveTimer(std::exchange(*timer, nullptr));
        }
        _powerUpgrade->SetActive(false);
    }
    // The timers form a chain: time1 is the delay before the count, time2 the count itself and
    // time3 the closing clip. For 100 to 150 the panel appears after 0.3 seconds with " +50" and
    // starts to close at 1.3.
    time1 = MyTimeManager::AddTimeTask(kPowerDelay, {this, [=, this] { CountPowerUp(oldPower, newPower); }}, true);
}

void MessageDialog::CountPowerUp(int oldPower, int newPower) {
    AudioManager::Instance().PlaySounds(sound::kPowerChange);
    powerAnimator->Play("PowerUpgrade_add");
    _powerUpgrade->SetActive(true);
    _addPowerText->SetText(" +" + ToText(newPower - oldPower));

    // The tween passes fractions, and rounding down keeps the new value from appearing before the
    // count has reached it: 149.9 still reads 149.
    const auto show = [this](float power) { _oldPowerText->SetText(ToText(std::floor(power), "0")); };
    // Behind the counts of earlier rises, this one would only start when its panel has gone.
    mScoreSequence.Kill();
    mScoreSequence = Tweens::NewSequence(this);
    mScoreSequence.Append(
        Tweens::Number(this, static_cast<float>(oldPower), static_cast<float>(newPower), kPowerCountSeconds, show));
    // As long as the number tween, so the panel starts to close when the count is complete.
    time2 = MyTimeManager::AddTimeTask(kPowerCountSeconds, {this, &MessageDialog::EndPower}, true);
}

void MessageDialog::EndPower() {
    callBack();
    powerAnimator->Play(kPowerEndClip);
    const Action<> close(this, [this] {
        _powerUpgrade->SetActive(false);
        Hide();
    });
    // Waits for the length of the clip, so that the panel isn't switched off in the middle of it.
    time3 = MyTimeManager::AddTimeTask(Tools::GetLengthByName(kPowerEndClip, powerAnimator), close, true);
}

// The level bar

void MessageDialog::ShowSliders(float start, float end, int level, int ups) {
    // A bar that is already open skips its opening clip, but the fill below waits for the clip's
    // length all the same.
    if (!_slidersConetnt->IsActiveSelf()) {
        _slidersConetnt->SetActive(true);
        _levelText->SetText(ToText(level));
        PlaySlidersClip(0, 1);
    }
    _slidersImage->SetFillAmount(start);
    const Action<> fill(this, [=, this] { PlaySlider(start, end, level, ups, {this, &MessageDialog::EndSliders}); });
    MyTimeManager::AddTimeTask(_slidersAnim->ClipLength(kSlidersClip), fill);
}

// Fills the bar once per level gained and calls itself from the end of each fill. With start 0.5,
// end 0.3, level 3 and ups 2 it runs 0.5 to 1 at level 3, 0 to 1 at level 4 and 0 to 0.3 at level
// 5, then calls done.
void MessageDialog::PlaySlider(float start, float end, int level, int ups, Action<> done) {
    _slidersImage->SetFillAmount(start);
    _levelText->SetText(ToText(level));
    const float target = ups > 0 ? 1 : end;
    const Action<> nextLevel(this, [=, this] { PlaySlider(0, end, level + 1, ups - 1, done); });
    // The target is also the duration in seconds, so a full bar takes 1 second and a stop at 0.3
    // takes 0.3, wherever the fill began.
    Tweens::Fill(_slidersImage, target, target).OnComplete(ups > 0 ? nextLevel : done);
}

void MessageDialog::EndSliders() {
    const float length = _slidersAnim->ClipLength(kSlidersClip);
    const Action<> close(this, [this] {
        _slidersConetnt->SetActive(false);
        Hide();
    });
    MyTimeManager::AddTimeTask(length, close);
    // The opening clip is played backwards from its end, which takes the same length as the timer
    // that then hides the bar.
    PlaySlidersClip(length, -1);
    callBack();
}

void MessageDialog::PlaySlidersClip(float from, float speed) {
    // Where to begin depends on the direction: 0 for forwards, the clip's length for backwards,
    // since a reversed clip has nothing left to play at 0.
    _slidersAnim->SetTime(kSlidersClip, from);
    _slidersAnim->SetSpeed(kSlidersClip, speed);
    _slidersAnim->Play(kSlidersClip);
}

}  // namespace game
