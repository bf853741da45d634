/*
 * Shows the player's step in the realm and turns button presses into upgrades and awakenings.
 * `Awake` finds the widgets, and `AfterShow` redraws them, renewing `_config` first because the
 * bars, stats and buttons read it. Upgrades go through the manager and are followed by a redraw.
 * Awakening takes a detour: the button only opens `AwakenUIWindow`, whose confirmation calls back
 * into `OnClickAwakeningBtn`, where the stones are paid and the chance is rolled.
 */
#include "progression/abilities/bizarrerie_ability_dialog.h"

#include "engine/animation/widget_tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/util/method_extend.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/abilities/awaken_ui_window.h"
#include "progression/abilities/bizarrerie_ability_manager.h"
#include "progression/abilities/realm_texts.h"
#include "progression/previews/model_show_manager.h"
#include "ui/effects/ui_effect_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr const char* kStepEffect = "FX_UI_juexing_tx";
constexpr const char* kFailureEffect = "FX_UI_juexing_sb";
constexpr float kEffectSeconds = 3;
const Vec3 kStepEffectPosition{0, 314, 0};
constexpr float kBarSeconds = 0.6f;
constexpr int kHighestRoll = 100;

BizarrerieAbilityManager& Realm() { return BizarrerieAbilityManager::Instance(); }

BizarrerieData& Record() { return *Realm().bizarrerieData; }

int RealmLevel() { return Realm().GetAwakenLevel(Record().levelId()); }

}  // namespace

REGISTER_COMPONENT(BizarrerieAbilityDialog);
REGISTER_COMPONENT(BizarrerieAbilityUIWindow);

void BizarrerieAbilityUIWindow::Describe(Fields& fields) {
    WindowShell::Describe(fields);
    fields("BizarrerieAbilityDialog", BizarrerieAbilityDialog);
}

// Set-up

void BizarrerieAbilityDialog::Awake() {
    instance = this;
    effect = Object()->At("BackGround/Effect");
    _modelShow = Object()->At<RawImage>("BackGround/modelShow");

    const Ref<SceneObject> down = Object()->At("BackGround/Down");
    consumeTrf = down->At("Consume");
    _consumeValueText = consumeTrf->At<Text>("valueText");
    oddTrf = down->At("odd");
    _oddText = GetChildComponentByName<Text>(oddTrf, "valueText");
    _diaText = GetChildComponentByName<Text>(oddTrf, "diaText");
    effectLevel = down->At<Slider>("Slider");
    _levelEnergy = down->At<Image>("LevelEnergy/Image");
    _levelEnergyText = down->At<Text>("LevelEnergy/energyText");
    _levelText = down->At<Text>("level/levelText");
    _levelNmaeText = down->At<Text>("level/nameText");
    _maxText = down->At<Text>("awakeningBtn/maxText");

    _backBtn = Wire("BackGround/Title/backBtn");
    _upgraeBtn = Wire("BackGround/Down/upgradeBtn");
    _upgraesBtn = Wire("BackGround/Down/upgradesBtn");
    _awakeningBtn = Wire("BackGround/Down/awakeningBtn");
    FindLists();

    // The starting point for `AfterShow`, so that opening the window does not count as a step just
    // gained.
    level = Record().levelId();
    mScoreSequence = Tweens::NewSequence(this);
}

void BizarrerieAbilityDialog::FindLists() {
    // The order of the children matters: `ShowStats` fills these rows as atk, def and hp.
    for (const Ref<SceneObject>& stat : Object()->At("BackGround/Down/Datas")->Children()) {
        dataInfos.push_back({stat->At<Text>("valueText"), stat->At<Text>("addValueText")});
    }
    // The first child stands for step 1, the second for step 2, and so on; `UpdateEffect` counts
    // them in this order.
    for (const Ref<SceneObject>& marker : Object()->At("FX_UI_jingjie_gq")->Children()) {
        effectInfos.push_back({.point1 = marker->At("FX_UI_jingjie_lz_h"),
                               .point2 = marker->At("FX_UI_jingjie_lz_j"),
                               .line = marker->Find("lianxian/lianxian2"),
                               .bright = marker->At("FX_UI_jingjie_dianliang")});
    }
}

Ref<Button> BizarrerieAbilityDialog::Wire(std::string_view path) {
    const Ref<Button> button = Object()->At<Button>(path);
    // The buttons share one handler. Each passes itself along, and `OnBtnClick` compares it with
    // the stored references.
    button->onClick += {this, [this, button] { OnBtnClick(button); }};
    return button;
}

// Showing

void BizarrerieAbilityDialog::AfterShow() {
    // Must come first, since everything below reads the `_config` that it renews.
    RedPoint();
    const BizarrerieData& data = Record();
    // Ids grow with both step and grade, so going from 101003 to 101004 counts as a rise, and so
    // does awakening from 101010 to 102001. The old `level` has to be compared before the next
    // line replaces it.
    isUpgrade = level < data.levelId();
    level = data.levelId();

    _modelShow->SetTexture(ModelShowManager::Instance().ShowPlayModel()->renderTexture);
    _levelNmaeText->SetText(Localised(_config->nameID));
    _levelText->SetText(Localised(text::kRealmLevel, RealmLevel()));
    // The casts keep the fraction: 30 of 120 fills the bar to 0.25, where integer division would
    // give 0.
    Energy(static_cast<float>(data.haveXP()) / static_cast<float>(_config->upgradeNeed), data.haveXP());
    ShowEnergy(data.haveXP());
    ShowStats();
    ShowActions();
    UpdateEffect();
}

void BizarrerieAbilityDialog::RedPoint() {
    Realm().RefreshRedPoints();
    _config = Realm().GetConfig();
}

void BizarrerieAbilityDialog::ShowStats() const {
    const BizarrerieData& data = Record();
    const std::pair<int, int> stats[] = {{data.atk, _config->atk}, {data.def, _config->def}, {data.hp, _config->hp}};
    for (int index = 0; const auto& [gathered, gain] : stats) {
        // `at` throws if the window has fewer than three rows.
        const DataInfo& row = dataInfos.at(index++);
        row.valueText->SetText(ToText(gathered));
        row.addValueText->SetText(Format("+{0}", gain));
    }
}

// Chooses between three states. While a step is being filled, the cost and both upgrade buttons
// show. When it awaits awakening, the awakening button replaces them, with its chance and price.
// At the highest grade that button stays visible but disabled, reads "MAX" and hides the chance.
void BizarrerieAbilityDialog::ShowActions() {
    const bool awaitsAwakening = Realm().GetMayAwakening(_config);
    const bool canAwaken = awaitsAwakening && !Realm().GetIsMaxGrade();
    consumeTrf->SetActive(!awaitsAwakening);
    _upgraeBtn->Object()->SetActive(!awaitsAwakening);
    _upgraesBtn->Object()->SetActive(!awaitsAwakening);
    _consumeValueText->SetText(ToText(_config->consume1));

    _awakeningBtn->Object()->SetActive(awaitsAwakening);
    _awakeningBtn->SetInteractable(canAwaken);
    _maxText->SetText(canAwaken ? Localised(text::kAwaken) : "MAX");
    oddTrf->SetActive(canAwaken);
    ShowAwakeningTerms();
}

void BizarrerieAbilityDialog::ShowAwakeningTerms() {
    SetCurrentJiLv(_config->odd);
    _diaText->SetText(ToText(_config->consume2));
}

void BizarrerieAbilityDialog::SetCurrentJiLv(int percent) {
    // This is the base chance for the roll in `OnClickAwakeningBtn`; potions are added there and
    // never stored here.
    m_CurrentJiLv = percent;
    _oddText->SetText(Format("{0}%", percent));
}

void BizarrerieAbilityDialog::Energy(float f, int end) {
    // A rise that is still under way would undo a jump back.
    Tweens::Kill(_levelEnergy);
    Tweens::Kill(effectLevel);
    // A lower fraction means that a new step has begun, so the bar jumps: from 0.9 to 0.1 it is
    // set at once. An equal or higher one glides up over `kBarSeconds`.
    if (f < _levelEnergy->FillAmount()) {
        _levelEnergy->SetFillAmount(f);
        effectLevel->SetValue(f);
    } else {
        Tweens::Fill(_levelEnergy, f, kBarSeconds).SetEase(Ease::OutCubic);
        Tweens::Slide(effectLevel, f, kBarSeconds).SetEase(Ease::OutCubic);
    }
    // The manager remembers the last experience counted to, so the number runs on from there:
    // after 30, a gain of 15 counts from 30 to 45.
    const auto from = static_cast<float>(std::exchange(Realm().haveXP, end));
    mScoreSequence.Append(Tweens::Number(this, from, static_cast<float>(end), kBarSeconds,
                                         [this](float shown) { ShowEnergy(TruncateToInt(shown)); }));
}

void BizarrerieAbilityDialog::ShowEnergy(int have) const {
    _levelEnergyText->SetText(Format("{0}/{1}", have, _config->upgradeNeed));
}

void BizarrerieAbilityDialog::UpdateEffect() {
    // Id 101003 gives step 3: markers 1 to 3 show as reached and the later ones do not. If the
    // step was just gained, marker 3 also lights up and plays the effect.
    const int current = BizarrerieAbilityConfig::StepOf(Record().levelId());
    for (int step = 1; const EffectInfo& marker : effectInfos) {
        const bool reached = step <= current;
        const bool justReached = isUpgrade && step == current;
        marker.point1->SetActive(!reached);
        marker.point2->SetActive(reached);
        // The connecting line is looked up with `Find` and may be absent from a marker, so it
        // alone is tested.
        if (marker.line) marker.line->SetActive(reached);
        marker.bright->SetActive(justReached);
        if (justReached) PlayEffect(kStepEffect, kStepEffectPosition);
        ++step;
    }
    isUpgrade = false;
}

void BizarrerieAbilityDialog::PlayEffect(const std::string& name, Vec3 position) const {
    EffectPlayInfo request;
    request.Name = name;
    request.Duration = kEffectSeconds;
    request.Position = position;
    request.ScaleAdd = Vec3(1);
    // Effects are placed under the `effect` object that `Awake` found.
    UIEffectManager::Instance().GetEffect(request, effect);
}

// Advancing

void BizarrerieAbilityDialog::OnBtnClick(Ref<Button> btn) {
    PlayClick();
    if (btn == _backBtn) {
        UIManager::CloseUIWindow<BizarrerieAbilityUIWindow>();
    } else if (btn == _upgraeBtn) {
        // One unit is paid for before it is granted; if the payment is refused, nothing is
        // upgraded or redrawn.
        if (!Account().UseCultivation(_config->consume1, true)) return;
        Realm().Upgrade(true, 1);
        AfterShow();
    } else if (btn == _upgraesBtn) {
        // Here the manager is handed the step's config, and a redraw follows only if it returns
        // true.
        if (Realm().Upgrades(_config)) AfterShow();
    } else if (btn == _awakeningBtn) {
        // Nothing is paid yet. The price becomes argument 0, which `AwakenUIWindow::OnOpen`
        // displays.
        UIManager::OpenUIWindow<AwakenUIWindow>({_config->consume2});
    }
}

// `addJiLv` is in percent, not in potions: three potions arrive as 15. The result tells whether
// the attempt was paid for, not whether it succeeded, and the caller uses up the potions on true.
bool BizarrerieAbilityDialog::OnClickAwakeningBtn(int addJiLv) {
    // Kept aside because `_config` is replaced below, and the event at the end must report the
    // price that was paid.
    const int stones = _config->consume2;
    if (!Account().UseAwakenStone(stones, true)) return false;

    // With a base of 60 and 15 from potions, a roll of up to 75 succeeds.
    if (Random::Range(0, kHighestRoll + 1) <= m_CurrentJiLv + addJiLv) {
        Realm().UpgradeAwakening();
        PlayEffect(kStepEffect, kStepEffectPosition);
        AfterShow();
    } else {
        // A failed attempt has still spent stones, so the red points and `_config` are renewed
        // without a full redraw.
        RedPoint();
        EventCenter::Broadcast(MyEventType::ShowGameTips, Localised(text::kAwakeningFailed));
        PlayEffect(kFailureEffect, {});
        Log::Info("TODO:觉醒失败");
    }
    // Needed after a failure; on success `AfterShow` has already shown the new terms.
    ShowAwakeningTerms();
    // Sent after either outcome, with the realm level as it stands after the attempt.
    EventCenter::Broadcast(MyEventType::JueXingChange, stones, RealmLevel());
    return true;
}

}  // namespace game
