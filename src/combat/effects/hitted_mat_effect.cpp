/*
 * Flashes a model by laying one more material over its renderers and pulsing it. The first Active
 * adds the coat; when the time is up, IUpdate only sets its power to 0, and the next flash turns
 * it up again.
 */
#include "combat/effects/hitted_mat_effect.h"

#include "engine/render/renderer.h"
#include "foundation/update/update_manager.h"
#include "foundation/util/method_extend.h"

namespace game {

namespace {

constexpr float kFullPower = 0.9f;
constexpr float kPulseRate = 8 * kPi;  ///< Radians a second.
constexpr float kMeanRim = 1.5f;

}  // namespace

void HittedMatEffect::Start(Ref<SceneObject> model, Color color, float time) {
    target = model;
    Active();
    // Must follow Active, which resets mLife to kHitTime and, the first time, creates mMat.
    mLife = time;
    mMat->SetColor(s_InnerColor, color);
    UpdateManager::Regist(this);
}

void HittedMatEffect::Active() {
    if (!mbInit) AddEffect();
    mMat->SetFloat(s_AllPower, kFullPower);
    mbActive = true;
    mLife = kHitTime;
}

void HittedMatEffect::AddEffect() {
    mMat = mat->Clone();
    for (const Ref<Renderer>& renderer : target->GetComponentsInChildren<Renderer>()) AddSharedMaterial(renderer, mMat);
    mbInit = true;
}

void HittedMatEffect::RemoveEffect() {
    if (!target) return;
    for (const auto& renderer : target->GetComponentsInChildren<Renderer>(Among::All)) {
        RemoveSharedMaterial(renderer, mMat);
    }
}

void HittedMatEffect::IUpdate() {
    if (!mbActive) return;
    mLife -= Time::Delta();
    // The sine makes four cycles a second, so the default 0.2 seconds show 0.8 of one, swinging
    // between 0.5 and 2.5.
    if (mLife >= 0) return mMat->SetFloat(s_AlphaPower, std::sin((1 - mLife) * kPulseRate) + kMeanRim);

    mbActive = false;
    mMat->SetFloat(s_AllPower, 0);
    UpdateManager::UnRegist(this);
}

}  // namespace game
