/*
 * Walks an excerpt from step to step and, for the tutorial, links three excerpts through play.
 * StartGuide enters the first step at once; after that a timer, a tap on the highlighted control,
 * a sign step or a call from outside leads back to GuideGoNext, until the index passes the last
 * step. A tutorial's sign step sets a goal, and reaching the arrow or making the first kill starts
 * the next excerpt through GuideManager. The mask must be loaded before a guide starts, because
 * each step uses it.
 */
#include "level/guide/guide_excerpt_runner.h"

#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/player_entity.h"
#include "engine/animation/tween.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/joystick.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/time/my_time_manager.h"
#include "level/control/game_manager.h"
#include "level/guide/guide_id.h"
#include "level/guide/guide_manager.h"
#include "level/guide/guide_mask_controller.h"
#include "level/guide/guide_texts.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr const char* kTipsWindow = "GuideTipsUIWindow";
constexpr float kHighlightDelay = 0.2f;

constexpr float kArrowShrinkTime = 0.3f;
constexpr Vec3 kOutOfReach{1000, 0, 0};
constexpr float kTutorialSightRange = 35;
constexpr float kTutorialAttackRange = 32;

GuideMaskController& Mask() { return *GuideManager::Instance().MaskController(); }

void SetJoystickActive(bool isActive) { GameManager::Instance()->joystick->Object()->SetActive(isActive); }

void TakeControls() {
    GameManager::Instance()->HideInteractionUI();
    SetJoystickActive(false);
}

/// Hands the controls back, with a tip that says what to do with them.
void SetGoal(int tipKey) {
    UIManager::OpenUIWindow(kTipsWindow, nullptr, true, {Localised(tipKey)});
    GameManager::Instance()->ShowInteractionUI();
    SetJoystickActive(true);
}

// Overwrites the hero's own figures: the walk to the arrow sets both to 0, the fight after it 35
// and 32.
void SetHeroRanges(float sight, float attack) {
    PlayerInfo& hero = *GameManager::Instance()->playerEntity->playerInfo;
    hero.sightRange = sight;
    hero.atkRange = attack;
}

void OnFirstKill(Ref<BaseBossEntity>) {
    // Asked again at the kill, since the flag may have been set after the listener was added.
    if (!GuideID::IsUnPass(GuideID::StartGame)) return;
    TakeControls();
    UIManager::CloseUIWindow(kTipsWindow);
    GuideManager::Instance().StartGuide(GuideID::StartGame3);
}

}  // namespace

void GuideExcerptRunner::StartGuide(std::string name, Shared<GuideExcerpt> excerpt) {
    excerptName = std::move(name);
    m_guideExcerpt = std::move(excerpt);
    // GuideGoNext raises the index before using it, so -1 makes the first step 0. Until then
    // IsOnGuide is false, even while GuideStart is being heard.
    m_currentIndex = kIdle;
    EventCenter::Broadcast(MyEventType::GuideStart);
    GuideGoNext();
}

// Does nothing once the excerpt is let go, so a late call is harmless. GuideStep also goes out for
// the index past the end: three steps send 0, 1, 2 and then 3, which completes the excerpt.
void GuideExcerptRunner::GuideGoNext() {
    if (!m_guideExcerpt) return;
    EventCenter::Broadcast(MyEventType::GuideStep, excerptName, ++m_currentIndex);
    if (m_currentIndex >= Count(m_guideExcerpt->infos)) {
        Log::Info("引导完成：" + excerptName);
        return GuideComplete();
    }
    // Comes before RunStep, so that a goal set by the sign step can hand the controls back. A
    // further step after that one would take them away again.
    if (IsTutorial()) TakeControls();
    Mask().SetiLevelMaskActive(IsTutorial());
    // A copy, because a failure or a final sign step lets go of the excerpt while RunStep still
    // refers to the step.
    RunStep(GuideExcerptInfo(m_guideExcerpt->infos.at(m_currentIndex)));
}

void GuideExcerptRunner::RunStep(const GuideExcerptInfo& step) {
    switch (step.actionType) {
        case GuideExcerptActionType::Click:
            Mask().SetDisableInput(true);
            // The control is looked up after the delay, with input blocked meanwhile. The step is
            // captured by value, as RunStep has returned by then.
            MyTimeManager::AddTimeTask(kHighlightDelay, {this, [this, step] { Highlight(step); }});
            break;
        case GuideExcerptActionType::Wait: {
            const std::optional<float> seconds = TryParseFloat(step.actionValue);
            if (!seconds) return Fail("禁止点击时长动作时间格式不对：" + step.actionValue);
            Mask().SetDisableInput(true);
            MyTimeManager::AddTimeTask(*seconds, {this, &GuideExcerptRunner::GuideGoNext});
            break;
        }
        case GuideExcerptActionType::Dialogue:
            // Needed first: it turns the mask on and clears the last highlight, and the
            // SetGuideTarget that takes only a key does neither.
            Mask().SetDisableInput(true);
            Mask().SetGuideTarget(step.messageValue);
            break;
        case GuideExcerptActionType::SignGuidePass:
            SignGuidePass();
            // Stored under the excerpt's own name, so signing StartGame1 leaves StartGame
            // unpassed.
            GuideID::SetPass(excerptName, true);
            GuideGoNext();
            break;
    }
}

void GuideExcerptRunner::Highlight(const GuideExcerptInfo& step) {
    const Ref<SceneObject> target = Scenes::Find(step.actionValue);
    if (!target) return Fail("没有找到引导点击的对象：" + step.actionValue);
    EventCenter::Addlistener(MyEventType::GuideTargetClicked, this, &GuideExcerptRunner::OnTargetClicked);
    Mask().SetGuideTarget(target, step.messageValue);
}

void GuideExcerptRunner::OnTargetClicked() {
    // Removed at the first tap, so that a second one while the box is closing cannot skip a step.
    EventCenter::Removelistener(MyEventType::GuideTargetClicked, this, &GuideExcerptRunner::OnTargetClicked);
    Mask().Hide({this, &GuideExcerptRunner::GuideGoNext});
}

// Ends the excerpt with GuideEnd like a finished one, but does not mark it passed.
void GuideExcerptRunner::Fail(const std::string& reason) {
    GuideComplete();
    Log::Error(reason);
}

void GuideExcerptRunner::GuideComplete() {
    // Cleared before GuideEnd goes out, so that its listeners already find no guide running.
    m_guideExcerpt = nullptr;
    m_currentIndex = kIdle;
    Mask().Hide();
    EventCenter::Broadcast(MyEventType::GuideEnd);
}

// The tutorial. Its listeners belong to the level, so that none is heard in a later one.

bool GuideExcerptRunner::IsTutorial() const {
    return excerptName == GuideID::StartGame1 || excerptName == GuideID::StartGame2 ||
           excerptName == GuideID::StartGame3;
}

Ref<SceneObject> GuideExcerptRunner::GroundArrow() {
    // While the arrow has not been found, each call searches again; without the map the result is
    // empty.
    if (m_FX_ui_yindao_tishi) return m_FX_ui_yindao_tishi;
    if (const Ref<SceneObject> map = Scenes::Find("MC_1_0(Clone)"))
        m_FX_ui_yindao_tishi = map->Find("FX_ui_yindao_tishi");
    return m_FX_ui_yindao_tishi;
}

void GuideExcerptRunner::SignGuidePass() {
    if (excerptName == GuideID::StartGame1) SendToArrow();
    if (excerptName == GuideID::StartGame2) SendIntoFight();
    if (excerptName == GuideID::StartGame3) SetGoal(text::kTipClearTheStreet);
}

void GuideExcerptRunner::SendToArrow() {
    SetGoal(text::kTipWalk);
    GroundArrow()->SetActive(true);
    SetHeroRanges(0, 0);
    EventCenter::AddlistenerOnce(MyEventType::GuideGoToTarget, GameManager::Instance(),
                                 [runner = Ref(this)] { runner->OnArrowReached(); });
}

void GuideExcerptRunner::OnArrowReached() {
    GameManager::Instance()->HideInteractionUI();
    SetJoystickActive(true);
    UIManager::CloseUIWindow(kTipsWindow);
    GuideManager::Instance().StartGuide(GuideID::StartGame2);

    const Ref<SceneObject> arrow = GroundArrow();
    Tweens::Scale(arrow, 0.f, kArrowShrinkTime).OnComplete([arrow] {
        arrow->SetPosition(arrow->Position() + kOutOfReach);
        arrow->SetActive(false);
    });
}

void GuideExcerptRunner::SendIntoFight() {
    SetGoal(text::kTipShoot);
    // Once the whole tutorial is passed, a kill no longer leads on to StartGame3.
    if (GuideID::IsUnPass(GuideID::StartGame)) {
        EventCenter::AddlistenerOnce(MyEventType::EnemyDeath, GameManager::Instance(), &OnFirstKill);
    }
    SetHeroRanges(kTutorialSightRange, kTutorialAttackRange);
}

}  // namespace game
