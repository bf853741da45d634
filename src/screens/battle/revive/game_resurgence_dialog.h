#pragma once

#include "foundation/singletons/pause_able.h"
#include "foundation/update/update_able.h"
#include "screens/widgets_fwd.h"

namespace game {

/// Holds the level for ten seconds, in which the player can revive with a token, diamonds or a video, or give up.
class GameResurgenceDialog : public Component, public IUpdateAble, public IPauseAble {
public:
    /// The price in diamonds when that many diamond revives are left.
    static int GetExpend(int v);

    void Describe(Fields& fields) override;
    void AfterShow();
    /// Once the window has gone: the hero gets up, if a revive was granted.
    void AfterHide();
    void OnBtnClick(Ref<Button> btn);
    void Resurgence();
    void GameLost();

    // The countdown. It waits while another window shows, and while diamonds are being bought.
    void InitTime();
    void IUpdate() override;
    void UpdateTimeImage();
    bool IsThisPausing() const override { return isThisPausing; }
    void PausingThis(bool isPausing) override;
    void StateChange(std::string name, bool isOpen);

private:
    void Awake() override;
    void ShowPrice();
    void PayForRevive();
    void WatchVideo();
    void ReviveByVideo();
    void Leave();

    Ref<Button> _abandonBtn;
    Ref<Button> _resurgenceBtn;
    Ref<SceneObject> _timeContent;
    Ref<SceneObject> _trail;  ///< The marker that goes round the ring.
    Ref<Image> _levelImage;   ///< The ring.
    Ref<Image> _resImage;
    Ref<Image> _diaImage;
    Ref<Text> _timeText;
    Ref<Text> _numText;
    Ref<Text> _resurgenceBtnText;
    bool isRes = false;  ///< The revive button shows a token, not diamonds.
    int resurgenceExpend = 0;
    Ref<Button> videoBtn;
    bool isCop = false;      ///< A revive was granted.
    bool isDecided = false;  ///< Revived or given up: nothing more is taken until it opens again.
    bool isClick = false;    ///< A click has just been taken.
    float _time = 0;
    float _maxTime = 0;
    bool isThisPausing = false;
    float clickTime = 0;
};

}  // namespace game
