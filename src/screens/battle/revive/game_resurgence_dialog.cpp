/*
 * Runs the choice between reviving and giving up. AfterShow resets the state, registers for
 * updates and pauses the level; from then on IUpdate drives the countdown and OnBtnClick takes the
 * choice. Either way out passes through Leave, which sets isDecided and closes the window. A
 * granted revive is only noted in isCop, and AfterHide acts on it once the window has gone. The
 * counts of revives left live in the run's record, so they outlast this dialog.
 */
#include "screens/battle/revive/game_resurgence_dialog.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "foundation/update/update_manager.h"
#include "level/control/game_manager.h"
#include "level/data/level_persisten_data.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "screens/battle/current_run.h"
#include "screens/battle/revive/game_resurgence_window.h"
#include "screens/battle/settlement/game_over_window.h"
#include "services/sdk/sdk_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/ads/video_offers.h"
#include "ui/windows/ui_manager.h"

namespace game {
namespace {

constexpr float kReviveCountdown = 10;
constexpr float kClickGuardSeconds = 0.3f;
constexpr const char* kDiamondShop = "BuyDiamUIWindow";

using current_run::Record;

}  // namespace

REGISTER_COMPONENT(GameResurgenceDialog);

// The price doubles as the diamond revives run down: 50 with three left, 100 with two and 200 with
// the last.
int GameResurgenceDialog::GetExpend(int v) { return v == 1 ? 200 : v == 2 ? 100 : 50; }

void GameResurgenceDialog::Describe(Fields& fields) { fields("videoBtn", videoBtn); }

void GameResurgenceDialog::Awake() {
    SceneObject& panel = *Object()->At("BackGround");
    _abandonBtn = panel.At<Button>("ResurgenceBtns/AbandonBtn");
    _resurgenceBtn = panel.At<Button>("ResurgenceBtns/ResurgenceBtn");
    _resImage = _resurgenceBtn->Object()->At<Image>("res");
    _diaImage = _resurgenceBtn->Object()->At<Image>("dia");
    _resurgenceBtnText = _resurgenceBtn->Object()->At<Text>("Text");
    _timeContent = panel.At("Time");
    _levelImage = _timeContent->At<Image>("BottomImage/LevelImage");
    _trail = _levelImage->Object()->At("Trail");
    _timeText = _timeContent->At<Text>("TimeText");
    _numText = panel.At<Text>("NumText");
    for (const Ref<Button> btn : {_abandonBtn, _resurgenceBtn, videoBtn}) {
        btn->onClick += {this, [this, btn] { OnBtnClick(btn); }};
    }
}

void GameResurgenceDialog::AfterShow() {
    isClick = false;
    isDecided = false;
    PausingThis(false);
    UpdateManager::Regist(this);
    // InitTime has to come before UpdateTimeImage, which divides by _maxTime and gives the run up
    // as soon as _time reaches it.
    InitTime();
    UpdateTimeImage();
    ShowPrice();
    const std::string count = Format("{0}/{1}", Record().Resurgence(), LevelPlayerInfo::kFreeRevives);
    _numText->SetText(Localised(text::kLabelled, Localised(text::kRemaining), count));
    videoBtn->Object()->SetActive(Record().VideoResurgence() > 0 && shop::HasAds());
    EventCenter::Broadcast(MyEventType::GamePause, true);
}

void GameResurgenceDialog::ShowPrice() {
    const Shared<PropInfo> tokens = Props().GetInfo(ItemTools::FuHuo);
    isRes = static_cast<bool>(tokens);
    resurgenceExpend = GetExpend(Record().DiaResurgence());
    _resurgenceBtnText->SetText(isRes ? Format("{0}/1", tokens->Number) : ToText(resurgenceExpend));
    _resImage->Object()->SetActive(isRes);
    _diaImage->Object()->SetActive(!isRes);
}

void GameResurgenceDialog::AfterHide() {
    isClick = false;
    // Exchanging isCop uses the revive up, so it is acted on once. After giving up, this returns
    // here and leaves the level paused.
    if (!std::exchange(isCop, false)) return;
    const Ref<GameManager> level = GameManager::Instance();
    // With the level's tasks all complete the run is won, and the hero is not raised.
    if (level && level->bCompleteLevelAllTask) return EventCenter::Broadcast(MyEventType::GameWin);
    EventCenter::Broadcast(MyEventType::PlayerResurgence);
    EventCenter::Broadcast(MyEventType::GamePause, false);
}

// The choice

void GameResurgenceDialog::OnBtnClick(Ref<Button> btn) {
    if (isClick || isDecided) return;
    isClick = true;
    PlayClick();
    if (btn == _resurgenceBtn) return PayForRevive();
    if (btn == videoBtn) return WatchVideo();
    GameLost();
}

void GameResurgenceDialog::PayForRevive() {
    if (Record().Resurgence() <= 0) return;
    // The token is looked up again here, not taken from isRes, and goes before diamonds. Only a
    // diamond payment lowers the diamond count and so raises the next price.
    if (const Shared<PropInfo> tokens = Props().GetInfo(ItemTools::FuHuo)) {
        Props().UseProp(tokens, 1);
    } else if (Account().UseDiamond(resurgenceExpend, UseDiamondTo::Resurgence, true)) {
        Record().SetDiaResurgence(Record().DiaResurgence() - 1);
    } else {
        // The diamonds were not paid, so no revive is spent and the countdown is held. StateChange
        // releases it when the diamond shop closes.
        return PausingThis(true);
    }
    Resurgence();
}

void GameResurgenceDialog::WatchVideo() {
    if (Record().VideoResurgence() <= 0) return;
    if (!shop::HasAds()) return ReviveByVideo();
    const auto onResult = [this](ADResult result) {
        // The result can arrive after the player has decided, and must not grant a second revive
        // then.
        if (result == ADResult::Comlpete && !isDecided) ReviveByVideo();
    };
    SDKManager::ADMgr->PlayAwardAD(ADLocation::Resurgence, {this, onResult});
}

void GameResurgenceDialog::ReviveByVideo() {
    Record().SetVideoResurgence(Record().VideoResurgence() - 1);
    Resurgence();
}

void GameResurgenceDialog::Resurgence() {
    // Every revive lowers this total, on top of the separate count for diamonds or videos.
    Record().SetResurgence(Record().Resurgence() - 1);
    isCop = true;
    Leave();
}

void GameResurgenceDialog::GameLost() {
    Leave();
    UIManager::OpenUIWindow<GameOverWindow>();
    EventCenter::Broadcast(MyEventType::GameLost);
}

void GameResurgenceDialog::Leave() {
    // Set first, so that later clicks, video results and countdown frames find the choice already
    // made.
    isDecided = true;
    UIManager::CloseUIWindow<GameResurgenceWindow>();
    UpdateManager::UnRegist(this);
}

// The countdown

void GameResurgenceDialog::InitTime() {
    _time = 0;
    _maxTime = kReviveCountdown;
}

void GameResurgenceDialog::IUpdate() {
    // Clicks are taken again once more than 0.3 seconds have added up. This runs before the return
    // below, so a held countdown does not keep the buttons locked.
    if (isClick && (clickTime += Time::Delta()) > kClickGuardSeconds) {
        clickTime = 0;
        isClick = false;
    }
    if (isDecided || !Object()->IsActive() || UIManager::ShowingCount() > 1 || isThisPausing) return;
    _time += Time::Delta();
    UpdateTimeImage();
}

void GameResurgenceDialog::UpdateTimeImage() {
    // After 2.5 of the 10 seconds gone is 0.25: the ring is filled to 0.75 and the trail stands at
    // 90 degrees.
    const float gone = _time / _maxTime;
    _levelImage->SetFillAmount(1 - gone);
    _trail->SetLocalEulerAngles({0, 0, gone * 360});
    _timeText->SetText(ToText(std::max(_maxTime - _time, 0.f), "0"));
    if (_time >= _maxTime) GameLost();
}

void GameResurgenceDialog::PausingThis(bool isPausing) {
    isThisPausing = isPausing;
    // Removing first keeps repeated calls from stacking up listeners, and AfterShow's call with
    // false drops one left from an earlier showing.
    EventCenter::Removelistener(MyEventType::UIPanelsNew, this, &GameResurgenceDialog::StateChange);
    if (isPausing) EventCenter::Addlistener(MyEventType::UIPanelsNew, this, &GameResurgenceDialog::StateChange);
}

void GameResurgenceDialog::StateChange(std::string name, bool isOpen) {
    if (name == kDiamondShop) PausingThis(isOpen);
}

}  // namespace game
