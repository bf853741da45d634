/*
 * Runs the choice of buffs while the level is held. Each opening draws an offer from a copy of the
 * level's pools and shows it on the cards; a picked card puts its name into selectionBuff and
 * calls Hide. Hide counts the picks down and leads on to the next offer, then to the double power
 * of the last pick, then to closing. Nothing reaches the hero before AfterHide, so until then a
 * pick can still be replaced. The two buttons act on whichever kind of offer curState names.
 */
#include "screens/battle/buff_choice/buff_dialog.h"

#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_able.h"
#include "combat/buffs/buff_manager.h"
#include "combat/buffs/offers/buff_tables.h"
#include "engine/animation/widget_tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/joystick.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "foundation/tables/content_manager.h"
#include "foundation/tasks/coroutine_manager.h"
#include "foundation/types/ui_dialog_type.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/drops/game_get_award.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/settings/game_settings_mangaer.h"
#include "screens/battle/battle_texts.h"
#include "screens/battle/buff_choice/buff_ui_window.h"
#include "screens/battle/current_run.h"
#include "services/sdk/sdk_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/ads/video_offers.h"
#include "ui/windows/ui_manager.h"

namespace game {
namespace {

// Index into contentBuffs: the second card alone shows the double power.
constexpr int kDoublePowerCard = 1;
constexpr float kButtonGuardSeconds = 0.1f;
constexpr float kResetLockSeconds = 1;
constexpr float kHintFadeSeconds = 0.5f;
constexpr float kHintLeaveSeconds = 0.38f;

/// What doubling a pick gives.
struct DoublePower {
    std::string buffName;  ///< Empty if it cannot be doubled.
    bool replacesPick = false;
};

// Looks up the row of the picked buff; the first one with that name decides. A name that starts
// with "Z_" takes the place of the pick. Any other entry is split at '*' and its second part is a
// buff to add, so "x*D" gives D beside the pick; such an entry must therefore contain a '*'. An
// unknown buff or an empty entry gives an empty name, which callers have to check.
DoublePower DoublePowerOf(const std::string& pick) {
    for (const auto& [key, row] : ContentManager::Instance().dicBuffInfoConf) {
        if (row->strBuffName != pick) continue;
        const std::string& doubled = row->strDoublePowerBuffName;
        if (doubled.empty()) break;
        return doubled.starts_with("Z_") ? DoublePower{doubled, true} : DoublePower{Split(doubled, '*').at(1), false};
    }
    return {};
}

void HoldTheLevel() {
    GameSettingsMangaer::Instance().isMayPause = true;
    GameSettingsMangaer::Instance().SetPause(true);
    const Ref<GameManager> level = GameManager::Instance();
    if (!level || !level->playerEntity) return;
    level->joystick->ResetCurve();
    level->joystick->SetActivated(false);
    // Ends the hero's drag as well, since the joystick has just been switched off.
    level->playerEntity->OnDragEnd();
}

template <class Part>
void Show(const Ref<Part>& part, bool show) {
    part->Object()->SetActive(show);
}

}  // namespace

REGISTER_COMPONENT(BuffDialog);

void BuffDialog::Describe(Fields& fields) {
    fields("content", content);
    fields("_back", _back);
    fields("_adBtn", _adBtn);
    fields("btn_diamsBuy", btn_diamsBuy);
    fields("_titleXpLevelTxt", _titleXpLevelTxt);
    fields("_titleTipsTxt", _titleTipsTxt);
    fields("_adBtnTxt", _adBtnTxt);
    fields("_diamsBtnTxt", _diamsBtnTxt);
    fields("img_videoIcon", img_videoIcon);
    fields("extraDesc", extraDesc);
    fields("resetBuffPrice", resetBuffPrice);
}

void BuffDialog::Awake() {
    window = Object()->GetComponentInParent<BuffUIWindow>();
    // The button is captured by value, because the loop variable is gone by the time of a click.
    for (const Ref<Button> btn : {_back, _adBtn, btn_diamsBuy}) {
        btn->onClick += {this, [this, btn] { OnBtnClick(btn); }};
    }
    // The cards start without an offer; UpdateInfo fills them in later.
    for (const Ref<SceneObject>& card : content->Children()) contentBuffs.emplace_back(card, GetBuff());
}

void BuffDialog::AfterShow(const Args& pars) {
    // A count of 0 or less still gives one pick.
    getBuffCount = std::max(pars.Get<int>(0), 1);
    HoldTheLevel();
    Show(_back, false);
    if (shop::HasAds()) {
        SDKManager::ADMgr->ADExposure(ADLocation::ResetBuff, ADType::RewardVideo);
        SDKManager::ADMgr->ADExposure(ADLocation::DoublePower, ADType::RewardVideo);
    }
    _titleXpLevelTxt->SetText(ToText(current_run::XpLevel()));
    selectionBuff.clear();
    DisplayBuff(EMShowState::Normal);
}

// Gives the hero the collected picks in the order they were made, and notes each in the run's list
// of buffs. If the level or its hero has gone, the picks are neither given nor noted, but the
// pause is lifted all the same.
void BuffDialog::AfterHide() {
    current_run::ActivateJoystick(true);
    GameSettingsMangaer::Instance().SetPause(false);
    if (const Ref<BuffAble> hero = current_run::HeroBuffs()) {
        for (const std::string& name : selectionBuff) {
            hero->AddBuff(name);
            GameChapterManager::Instance().getAward->allBuffs.push_back(name);
        }
    }
    AudioManager::Instance().PlaySounds(sound::kBuffGained, false);
    EventCenter::Broadcast(MyEventType::UIPanels, UIDialogType::Buff, false);
}

// Offers

void BuffDialog::DisplayBuff(EMShowState show) {
    EnableButtons(true);
    // Set before anything is shown, because Hide, Grant and WatchVideo tell the kinds of offer
    // apart by it.
    curState = show;
    if (show == EMShowState::ExtraPower) return UpdateBuffItem(show);
    ShowPickControls();
    DrawOffer(GetBuffInfo::GetBuffType::BuffDialog);
    UpdateBuffItem(show);
    // With nothing to pick the window closes at once and skips the double power. Picks made
    // earlier in this opening are still given by AfterHide.
    if (getBuffs.empty()) Close();
}

void BuffDialog::GetBuffConfig() { getBuffInfo = LevelDataManager::Instance().levelConfig->getBuffInfo->Copy(); }

// Starts from a fresh copy of the pools, since a draw uses them up and the level's own must stay
// whole. The copy knows nothing of the picks made so far, so they are passed along.
void BuffDialog::DrawOffer(GetBuffInfo::GetBuffType pools) {
    GetBuffConfig();
    getBuffs.clear();
    GetBuffInfo::GetRandomBuff(getBuffInfo, getBuffs, pools, selectionBuff);
}

void BuffDialog::ShowPickControls() {
    Show(btn_diamsBuy, true);
    Show(_adBtn, shop::HasAds());
    Show(img_videoIcon, shop::HasAds());
    _adBtnTxt->SetText(Localised(text::kFreeRefresh));
    _diamsBtnTxt->SetText(Localised(text::kRefresh));
    _titleTipsTxt->SetText(Localised(text::kChooseBuff));
    // A hint fade that is still running would switch the text on again when it completes, over an
    // ordinary offer.
    Tweens::Kill(extraDesc);
    Show(extraDesc, false);
}

void BuffDialog::UpdateBuffItem(EMShowState show) { show == EMShowState::ExtraPower ? ShowDoublePower() : ShowOffer(); }

// Cards beyond the end of the offer are hidden: two buffs on three cards leave the third one out.
void BuffDialog::ShowOffer() {
    for (int i = 0; i < Count(contentBuffs); ++i) {
        if (i < Count(getBuffs)) {
            contentBuffs.at(i).UpdateInfo(getBuffs.at(i), {this, &BuffDialog::BuffItemOnClick}, i, false);
        } else {
            contentBuffs.at(i).Hide();
        }
    }
}

// With ads, both buttons are shown as two ways to pay. Without them only _adBtn stays, without its
// video icon, and WatchVideo then grants the double power for nothing.
void BuffDialog::ShowDoublePowerControls() {
    Show(btn_diamsBuy, shop::HasAds());
    Show(_adBtn, true);
    Show(img_videoIcon, shop::HasAds());
    EnableButtons(true);
    Show(_back, true);
    Show(extraDesc, false);
    // The first fade takes the hidden text to zero in 0.5 seconds and then switches it on. The
    // second waits for those 0.5 seconds, so the hint is fully visible after one second.
    Tweens::Fade(extraDesc, 0, kHintFadeSeconds).OnComplete({this, [this] { Show(extraDesc, true); }});
    Tweens::Fade(extraDesc, 1, kHintFadeSeconds).SetDelay(kHintFadeSeconds);
    _titleTipsTxt->SetText(Localised(text::kDoublePowerTitle));
}

void BuffDialog::ShowDoublePower() {
    ShowDoublePowerControls();
    for (const BuffItem& card : contentBuffs) card.Hide();

    // Only the last pick can be doubled. There must be one, as `at` throws on an empty list.
    const std::string& pick = selectionBuff.at(selectionBuff.size() - 1);
    const DoublePower power = DoublePowerOf(pick);
    if (power.buffName.empty()) {
        // In this state Hide closes the window; in another it would lead back to this same offer.
        curState = EMShowState::ExtraPower;
        Log::Error("BuffDialog::Buff不能翻倍" + pick);
        return Hide();
    }

    const std::string caption = Localised(power.replacesPick ? text::kDoubleBuff : text::kExtraBuff);
    _adBtnTxt->SetText(caption);
    _diamsBtnTxt->SetText(caption);
    extraDesc->SetText(!shop::HasAds() ? ""
                                       : Localised(power.replacesPick ? text::kDoubleBuffHint : text::kExtraBuffHint));

    const BuffItem& card = contentBuffs.at(kDoublePowerCard);
    card.item->SetActive(true);
    // UpdateUI only draws the buff and adds no click, so this card is just a picture of what the
    // buttons buy. The glow comes second because UpdateUI switches it off.
    card.UpdateUI(BuffManager::GetBuffInfo(power.buffName));
    card.ShowDoubleGlow(true);
}

// Choosing

void BuffDialog::BuffItemOnClick(int) {
    // Drops clicks made just after a button was pressed, or while the offer is on its way out.
    if (window->IsOnClickVideo || window->IsLeaving()) return;
    EnableButtons(false);
    // Redrawing the cards also clears their selection highlights, so that only the picked one gets
    // lit.
    for (int i = 0; i < std::min(Count(getBuffs), Count(contentBuffs)); ++i) {
        contentBuffs.at(i).UpdateUI(BuffManager::GetBuffInfo(getBuffs.at(i).buffName));
    }
    // Takes the clicks off all the cards, so that a second card cannot add another pick to the
    // same offer.
    for (const BuffItem& card : contentBuffs) card.RemoveClick();
}

// Takes one pick off the count and chooses the next step. With two picks, the first call leaves 1
// and shows another offer, the second leaves 0 and shows the double power, and the third finds
// that state set and closes the window.
void BuffDialog::Hide() {
    if (--getBuffCount >= 1) return ChangeOffer(EMShowState::Multiple);
    if (curState != EMShowState::ExtraPower) return ChangeOffer(EMShowState::ExtraPower);
    // The glow stays on while the hint fades out; closing does not wait for either.
    const auto endGlow = [this] { contentBuffs.at(kDoublePowerCard).ShowDoubleGlow(false); };
    Tweens::Fade(extraDesc, 0, kHintLeaveSeconds).OnComplete({this, endGlow});
    Close();
}

// The state and the cards change only after the exit clip has run. Until then the window counts as
// leaving, which keeps clicks off the old offer.
void BuffDialog::ChangeOffer(EMShowState next) {
    const auto showNext = [this, next] {
        for (const BuffItem& card : contentBuffs) card.Hide();
        DisplayBuff(next);
        // DisplayBuff may have closed the window, if the offer was empty or the pick cannot be
        // doubled; the enter clip must not play then.
        if (!window->IsLeaving()) window->PlayShowAnimator();
    };
    window->PlayAnimagor(BuffUIWindow::kExitClip, {this, showNext});
}

void BuffDialog::Close() { UIManager::CloseUIWindow(window); }

// The buttons

void BuffDialog::EnableButtons(bool enable) {
    _adBtn->SetInteractable(enable);
    btn_diamsBuy->SetInteractable(enable);
}

void BuffDialog::OnBtnClick(Ref<Button> btn) {
    if (window->IsLeaving()) return;
    PlayClick();
    if (btn == _back) return Hide();
    // Keeps a tap on a button from also picking a card within the next 0.1 seconds.
    window->GuardCards(kButtonGuardSeconds);
    if (btn == _adBtn) return WatchVideo();
    // One price serves both kinds of offer; Grant decides by curState what it buys.
    if (Account().UseDiamond(resetBuffPrice, UseDiamondTo::ResetBuff, true)) Grant(btn);
}

void BuffDialog::WatchVideo() {
    // Remembered now, because the result arrives later, when another kind of offer may be showing.
    const bool forDoublePower = curState == EMShowState::ExtraPower;
    if (forDoublePower && !shop::HasAds()) return GetDoublePower(_adBtn);
    const auto onResult = [this, forDoublePower](ADResult result) {
        // A reward counts only for the kind of offer it was watched for. A video started for a new
        // draw brings nothing once the double power is shown, but still counts on a further
        // ordinary pick.
        const bool isSameOffer = !window->IsLeaving() && forDoublePower == (curState == EMShowState::ExtraPower);
        if (result == ADResult::Comlpete && isSameOffer) Grant(_adBtn);
    };
    SDKManager::ADMgr->PlayAwardAD(forDoublePower ? ADLocation::DoublePower : ADLocation::ResetBuff, {this, onResult});
}

void BuffDialog::Grant(Ref<Button> btn) {
    curState == EMShowState::ExtraPower ? GetDoublePower(btn) : GetResetBuff(btn);
}

// Replaces the offer without touching getBuffCount, so a new draw does not cost a pick. The button
// is locked at once and stays so through the exit clip.
void BuffDialog::GetResetBuff(Ref<Button> btn) {
    btn->SetInteractable(false);
    const auto redraw = [this, btn] {
        // The lock runs for one more second from the redraw, not from the click.
        CoroutineManager::WaitForSeconds(kResetLockSeconds, {btn, [btn] { btn->SetInteractable(true); }});
        const std::vector<GetBuff> previous = getBuffs;
        for (const BuffItem& card : contentBuffs) card.Hide();
        DrawOffer(GetBuffInfo::GetBuffType::BuffDialogAd);
        // If the better pools yield nothing, the old offer comes back instead of empty cards.
        if (getBuffs.empty()) getBuffs = previous;
        UpdateBuffItem(EMShowState::Normal);
        window->PlayShowAnimator();
    };
    window->PlayAnimagor(BuffUIWindow::kExitClip, {this, redraw});
}

// Changes the list of picks and then closes through Hide. With picks A and B, a replacement Z_C
// leaves A and Z_C, while an extra buff D leaves A, B and D.
void BuffDialog::GetDoublePower(Ref<Button> btn) {
    const DoublePower power = DoublePowerOf(selectionBuff.at(selectionBuff.size() - 1));
    if (power.replacesPick) selectionBuff.pop_back();
    selectionBuff.push_back(power.buffName);
    btn->SetInteractable(false);
    Hide();
}

}  // namespace game
