/*
 * Plays a reward shower: a burst, a sound and a swarm of icons that scatter, gather and fly to a
 * counter, which pulses at each landing. AddCoinsFX finds the counter in the currency bar, rests
 * the start button and hands on to ShowCoinsFX, which starts one task per icon and a named task
 * that gives the button back. The flights run as tasks of UIManagerOld and not of this component,
 * so they carry their own references and test them again after waiting.
 */
#include "screens/lobby/main_scene_fx.h"

#include "engine/animation/animator.h"
#include "engine/animation/widget_tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "playerdata/rewards/item_manager.h"
#include "screens/lobby/panel_title.h"
#include "ui/effects/ui_effect_manager.h"
#include "ui/lists/ui_manager_old.h"
#include "ui/windows/ui_layer_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr int kIconCount = 25;
// Has to outlast the whole shower. The last of 25 icons waits 0.1 s, then 0.5 + 0.2 + 24 * 0.02 =
// 1.18 s, and flies for 0.5 s, so it lands about 1.78 s after the start. More icons or a longer
// stagger need a longer rest.
constexpr float kButtonRestSeconds = 2;
constexpr const char* kReleaseTask = "MayOnClick";
constexpr const char* kLandingEffect = "FX_UI_xz_jinbi_bg";
constexpr float kBurstEffectSeconds = 1.2f;
constexpr float kLandingEffectSeconds = 1;

// An icon waits, fades in while it is thrown out, gathers with the others, and flies off in its turn.
constexpr float kIconDelay = 0.1f;
constexpr float kSmallestIcon = 0.5f;
constexpr float kLargestIcon = 1.2f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kThrowReach = 2.2f;
constexpr float kThrowSeconds = 0.5f;
constexpr float kThrowSpin = 2;
constexpr float kGatherReach = 0.5f;
constexpr float kGatherSeconds = 0.2f;
constexpr float kFlightStagger = 0.02f;
constexpr float kFlightSeconds = 0.5f;

constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.03f;

struct TokenEffects {
    std::string burst;
    std::string icon;
};

// Gems share the burst of gold, and only their icon differs.
TokenEffects EffectsOf(TokenType type) {
    switch (type) {
        case TokenType::Gold: return {"FX_UI_huode_jinbi_tx1", "FX_UI_xz_jinbi"};
        case TokenType::Diamond: return {"FX_UI_huode_zuanshi_tx1", "FX_UI_xz_zuanshi"};
        case TokenType::Gem: return {"FX_UI_huode_jinbi_tx1", "FX_UI_xz_baoshi"};
        default: return {};
    }
}

/// At the world's origin, in front of the popups.
Shared<UIFXHander> PlayEffect(const std::string& name, float duration) {
    EffectPlayInfo request;
    request.Name = name;
    request.Duration = duration;
    request.ScaleAdd = Vec3(1);
    const Ref<SceneObject> layer = UIManager::UILayerManager()->GetUICameraDataByKey().m_PopUpLayerParent;
    return UIEffectManager::Instance().GetEffect(request, layer, false);
}

Vec3 Scattered(Vec3 centre, float reach) {
    const float x = Random::Range(-reach, reach);
    const float y = Random::Range(-reach, reach);
    return centre + Vec3(x, y, 0);
}

void Land(Ref<SceneObject> counter) {
    MainSceneFX::PlayScale(counter);
    PlayEffect(kLandingEffect, kLandingEffectSeconds)->obj->SetPosition(counter->Position());
}

}  // namespace

REGISTER_COMPONENT(MainSceneFX);

void MainSceneFX::Describe(Fields& fields) {
    fields("fxParent", fxParent);
    fields("StartGameBtn", StartGameBtn);
}

void MainSceneFX::Awake() {
    instance = this;
    StartGameBtn->SetInteractable(true);
}

void MainSceneFX::AddCoinsFX(TokenType type) {
    const Ref<PanelTitle> bar = ItemManager::Instance().PanelTitle();
    const Ref<SceneObject> target = bar ? bar->GetCionsObj(type) : nullptr;
    // Leaves before the button is touched, or it would be disabled with no task to enable it
    // again.
    if (!target) return;
    // A release still pending from an earlier shower would free the button in the middle of this
    // one, so the rest starts over.
    StopTasks(kReleaseTask);
    StartGameBtn->SetInteractable(false);
    ShowCoinsFX(type, fxParent, target, kIconCount);
}

void MainSceneFX::ShowCoinsFX(TokenType type, Ref<SceneObject> start, Ref<SceneObject> end, int count) {
    // The burst stays where PlayEffect puts it; `start` places only the icons.
    PlayEffect(EffectsOf(type).burst, kBurstEffectSeconds);
    AudioManager::Instance().PlaySounds(sound::kCoinsFly);
    for (int index = 0; index < count; ++index) UIManagerOld::Instance().StartTask(CreateCion(type, start, end, index));
    StartTask(MayOnClick(), kReleaseTask);
}

Task MainSceneFX::MayOnClick() {
    co_await Seconds(kButtonRestSeconds);
    StartGameBtn->SetInteractable(true);
}

Task MainSceneFX::CreateCion(TokenType type, Ref<SceneObject> start, Ref<SceneObject> end, int index) {
    co_await Seconds(kIconDelay);
    if (!start || !end) co_return;

    // The icon is ended by its last tween's callback, since its time in the air depends on its
    // index.
    const Shared<UIFXHander> effect = PlayEffect(EffectsOf(type).icon, 0);
    const Ref<SceneObject> icon = effect->obj;
    // Only the height and depth of `start` count; the icons begin at x = 0.
    const Vec3 origin{0, start->Position().y, start->Position().z};
    icon->SetPosition(origin);
    icon->SetLocalScale(Vec3(Random::Range(kSmallestIcon, kLargestIcon)));

    const Ref<Image> face = icon->At<Image>("daibi");
    face->SetAlpha(0);
    Tweens::Fade(face, 1, kFadeSeconds);

    const Ref<Animator> spin = icon->GetComponent<Animator>();
    spin->SetSpeed(kThrowSpin);
    // Three moves share the icon, kept apart by their delays: out until 0.5 s, in until 0.7 s,
    // then off to the counter. Icon 10 leaves at 0.7 + 10 * 0.02 = 0.9 s.
    Tweens::Move(icon, Scattered(origin, kThrowReach), kThrowSeconds).SetEase(Ease::OutExpo);
    Tweens::Move(icon, Scattered(origin, kGatherReach), kGatherSeconds)
        .SetDelay(kThrowSeconds)
        .SetEase(Ease::InQuad)
        .OnComplete([spin] { spin->SetSpeed(1); });
    // The counter's position is read now, so one that moves during the flight is not followed.
    Tweens::Move(icon, end->Position(), kFlightSeconds)
        .SetDelay(kThrowSeconds + kGatherSeconds + kFlightStagger * static_cast<float>(index))
        .SetEase(Ease::InCubic)
        .OnComplete([end, effect] {
            // The counter may be gone by now, but the effect has to be completed in either case.
            if (end) Land(end);
            effect->OnComplete();
        });
}

void MainSceneFX::PlayScale(Ref<SceneObject> target) {
    // Landings come 0.02 s apart while a pulse lasts 0.06 s, so pulses overlap. Both tweens aim at
    // fixed scales, which keeps the growth from adding up but needs a target that rests at scale
    // 1.
    Tweens::Scale(target, kPulseScale, kPulseSeconds);
    Tweens::Scale(target, 1.f, kPulseSeconds).SetDelay(kPulseSeconds);
}

}  // namespace game
