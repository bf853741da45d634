#pragma once

#include "engine/animation/tween.h"
#include "ui/windows/ui_window_base.h"

namespace engine {
class Animator;
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

class Messageitem;
class TimeManager;

/// Shows a toast, a rise in power or the level bar filling. The end of any of them closes the window.
class MessageDialog : public Component {
public:
    // The first value of an opening, and what follows it.
    static constexpr int kToast = 1;        ///< A text or its key, and the seconds.
    static constexpr int kPowerChange = 3;  ///< The old power and the new, as `int`.
    static constexpr int kLevelBar = 4;     ///< The first and last fill as `float`, the first level, the level-ups.

    void Show(const Args& objs);
    void Hide();

    void ShowMsgOnly(int key, float seconds);
    void ShowMsgOnly(const std::string& text, float seconds);
    /// A further toast, beside those that are showing.
    void ShowMsgMore(const std::string& text, float seconds);
    /// Gives the further toasts back to their pool.
    void RecycleCom();
    /// Closes the window once the last toast is over.
    void HideMess(Ref<Messageitem> item);

    void ShowPower(int oldPower, int newPower);

    void ShowSliders(float start, float end, int level, int ups);
    /// Fills the bar to the brim once for each level-up, and then to `end`.
    void PlaySlider(float start, float end, int level, int ups, Action<> done);

    Action<> callBack;  ///< When the power has been counted up, or the bar has filled.

private:
    void Awake() override;
    void CountPowerUp(int oldPower, int newPower);
    void EndPower();
    void PlaySlidersClip(float from, float speed);
    void EndSliders();

    Ref<SceneObject> _messageItemRoot;
    std::vector<Ref<Messageitem>> _listMessageItem;
    Ref<Messageitem> _messageItem;

    Ref<ClipPlayer> _slidersAnim;
    Ref<SceneObject> _slidersConetnt;
    Ref<Image> _slidersImage;
    Ref<Text> _levelText;

    Sequence mScoreSequence;
    Ref<Animator> powerAnimator;
    Ref<SceneObject> _powerUpgrade;
    Ref<Text> _oldPowerText;
    Ref<Text> _addPowerText;
    Shared<TimeManager> time1;  ///< Until the power panel comes.
    Shared<TimeManager> time2;  ///< Until it starts to go.
    Shared<TimeManager> time3;  ///< Until it has gone.
};

/// Short-lived feedback over any screen. It lets touches through.
class MessageWindow : public UIWindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen() override {}
    void OnOpen(const Args& objs) override { messageDialog->Show(objs); }

    Ref<MessageDialog> messageDialog;
};

}  // namespace game
