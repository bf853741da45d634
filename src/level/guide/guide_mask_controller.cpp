/*
 * Drives a screen-wide image whose material is given a tint and a cut-out, together with the tap
 * target, the pointer effect and the dialogue box. A step either blocks all input through
 * SetDisableInput, or opens a hole over one control through SetGuideTarget and CutOut. Hide lets
 * the box close first, then turns the mask off and reports back. The material, the tap target and
 * the closing-in tween are shared by these states, so each state sets or clears what the last one
 * left.
 */
#include "level/guide/guide_mask_controller.h"

#include "engine/render/material.h"
#include "engine/scene/engine.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "foundation/tables/game_config.h"
#include "level/guide/guide_dialog_controller.h"
#include "ui/effects/ui_effect_manager.h"
#include "ui/input/event_permeate.h"

namespace game {

REGISTER_COMPONENT(GuideMaskController);

namespace {

constexpr const char* kPointerEffect = "FX_UI_yindaotishi";
constexpr const char* kWidening = "_SizeOffSize";
constexpr float kStartWidening = 200;
constexpr float kCloseInTime = 1;

/// Left, bottom, right and top of a widget, in reference units from the middle of the screen.
Vec4 BoundsOf(const RectTransform& rectangle) {
    const SceneObject& object = *rectangle.Object();
    const Ref<Canvas> canvas = Canvas::RootOf(object);
    const Vec2 halfScreen(GameConfig::Width / 2, GameConfig::Height / 2);
    // The reference area is fitted into the screen by the smaller stretch, and the margin is what
    // is left on each side. With a reference of 1000 by 2000 and a screen of 1500 by 2000, stretch
    // is (1.5, 1), fit is 1 and margin is (250, 0); a point at x 750 then becomes 500, and 0 once
    // half the reference width is taken off.
    const Vec2 stretch = ScreenSize() / Vec2(GameConfig::Width, GameConfig::Height);
    const float fit = std::min(stretch.x, stretch.y);
    const Vec2 margin = (stretch - fit) * halfScreen;

    // The middle of its rectangle, which is its position only where the pivot is there too.
    const Vec2 onScreen = rectangle.LocalToScreen(rectangle.LocalRect().Center());
    const Vec2 centre = (onScreen - margin) / fit;
    // Divided by the root canvas's scale, so that only the scaling between canvas and widget
    // counts.
    const Vec2 scale = Vec2(object.WorldScale()) / Vec2(canvas->Object()->WorldScale());
    const Vec2 half = rectangle.Size() * 0.5f * scale;
    const Vec4 bounds(centre - half - halfScreen, centre + half - halfScreen);

    const auto pair = [](Vec2 value) { return Format("({0}, {1})", value.x, value.y); };
    Log::Info(Format("screenPosCenterR:{0}\nhalfStretching :{1}\nscreenPosCenter:{2}\nscaleW:{3}\nscaleH:{4}\n",
                     pair(onScreen), pair(margin), pair(centre), stretch.x, stretch.y) +
              Format("goScale:{0}\nhalfWidth:{1}\nhalfHeight:{2}\nhalfScreenHeight:{3}\nhalfScreenWidth:{4}\n",
                     pair(scale), half.x, half.y, halfScreen.y, halfScreen.x) +
              Format("rect:({0}, {1}, {2}, {3})\n", bounds.x, bounds.y, bounds.z, bounds.w));
    return bounds;
}

}  // namespace

void GuideMaskController::Describe(Fields& fields) {
    fields("m_guideDialogController", m_guideDialogController);
    fields("guideingColor", guideingColor);
    fields("disableInputColor", disableInputColor);
}

void GuideMaskController::Awake() {
    m_eventPermeate = GetComponent<EventPermeate>();
    m_maskImage = GetComponent<Image>();
    // A clone, so that the tint and cut-out written here do not reach other users of the same
    // material.
    m_maskImage->SetMaterial(m_maskImage->GetMaterial()->Clone());
    m_buttenFX = UIEffectTools::GetEffect(kPointerEffect, Object());
    m_buttenFX->obj->SetActive(false);
    m_guideDialogController->HideImmediate();
}

void GuideMaskController::SetDisableInput(bool hideDialog) {
    // The last tap may have opened a popup, whose closing would leave the next step without its target.
    Object()->SetAsLastSibling();
    Object()->SetActive(true);
    m_buttenFX->obj->SetActive(false);
    m_eventPermeate->SetTarget(nullptr);
    // Killed before the 0 is written, or a running tween would go on changing the value.
    closingIn.Kill();
    m_maskImage->GetMaterial()->SetFloat(kWidening, 0);
    // Four zeros put all the edges on the middle of the screen, which leaves a hole of no size.
    Paint(disableInputColor, Vec4(0));
    if (hideDialog) m_guideDialogController->HideImmediate();
}

void GuideMaskController::SetGuideTarget(Ref<SceneObject> gameObject, const std::string& messageKey, Vec2 sizeOffset) {
    Object()->SetAsLastSibling();
    Object()->SetActive(true);
    if (messageKey.empty()) {
        m_guideDialogController->HideImmediate();
    } else {
        // Neither typed out nor given a next button, because the tap on the control itself moves
        // the guide on.
        m_guideDialogController->ShowLeftContent(messageKey, false, false);
    }
    CutOut(gameObject, sizeOffset);
    if (!messageKey.empty()) m_guideDialogController->KeepClearOf(*gameObject->GetComponent<RectTransform>());
}

void GuideMaskController::SetGuideTarget(const std::string& messageKey) {
    Object()->SetAsLastSibling();
    m_guideDialogController->ShowLeftContent(messageKey, true, true);
}

void GuideMaskController::CutOut(Ref<SceneObject> target, Vec2 sizeOffset) {
    const Ref<RectTransform> rectangle = target->GetComponent<RectTransform>();
    // Bounds and tap target are worked out from a RectTransform, so an object without one is
    // refused before anything is changed here.
    if (!rectangle) throw Error("暂不支持引导UI之外的对象");
    m_eventPermeate->SetTarget(target);
    // By way of the screen, since the target may lie on the canvas of another camera.
    const Vec2 onScreen = rectangle->LocalToScreen(rectangle->LocalRect().Center());
    m_buttenFX->obj->SetPosition(Canvas::RootOf(*Object())->ScreenToWorld(onScreen));
    m_buttenFX->obj->SetActive(true);
    // The offset is added on every side: (10, 5) makes the hole 20 wider and 10 taller.
    Paint(guideingColor, BoundsOf(*rectangle) + Vec4(-sizeOffset, sizeOffset));

    const Shared<Material> material = m_maskImage->GetMaterial();
    // Set back to the wide start each time, so that the hole closes in anew from 200 to 0 within a
    // second.
    material->SetFloat(kWidening, kStartWidening);
    closingIn.Kill();
    closingIn = Tweens::MaterialNumber(material, kWidening, 0, kCloseInTime).SetEase(Ease::InOutSine);
}

void GuideMaskController::Paint(Color tint, Vec4 cutOut) {
    m_maskImage->GetMaterial()->SetColor("_Color", tint);
    // Holds the four edges left, bottom, right and top, not a middle point.
    m_maskImage->GetMaterial()->SetVector("_Center", cutOut);
}

// The runner sets this at each step, so an excerpt outside the tutorial turns it off again.
void GuideMaskController::SetiLevelMaskActive(bool isShow) {
    m_guideDialogController->img_LevelMask->SetActive(isShow);
}

void GuideMaskController::Hide(Action<> afterHide) {
    const Action<> finish(this, [this, afterHide] {
        // Off before the callback runs: that may be GuideGoNext, which turns the mask on for the
        // next step, and the other order would hide it again.
        HideImmediate();
        afterHide();
    });
    if (!m_guideDialogController->Object()->IsActive()) return finish();
    // Drops the highlight and blocks input while the box plays its closing clip; false keeps the
    // box visible for that.
    SetDisableInput(false);
    m_guideDialogController->Hide(finish);
}

void GuideMaskController::HideImmediate() {
    m_eventPermeate->SetTarget(nullptr);
    m_buttenFX->obj->SetActive(false);
    Object()->SetActive(false);
}

}  // namespace game
