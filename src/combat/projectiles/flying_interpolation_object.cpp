/*
 * Implements four flights that travel an interpolated path and differ in their arc, their contact
 * test and their landing. Each launch enters through OnStartFly, which first resets what the last
 * launch left in the pooled component and then lets the base start the motion. A contact on the
 * way comes back through OnHit and can change what follows, such as cancelling the damage of the
 * landing. Arrival leads to FlyComplete and, after any delay, to Land.
 */
#include "combat/projectiles/flying_interpolation_object.h"

#include "combat/damage/damage_manager.h"
#include "combat/effects/fx_handle.h"
#include "combat/entity/base_entity.h"
#include "combat/skills/skill_context.h"
#include "foundation/time/my_time_manager.h"

namespace game {

REGISTER_COMPONENT(FlyingInterpolationObject);
REGISTER_COMPONENT(FlyingBoomerangObject);
REGISTER_COMPONENT(FlyingCarBoomInterpolationObject);
REGISTER_COMPONENT(FlyingInterpolationObject0603);

namespace {

constexpr int kTicksBetweenTests = 3;
constexpr float kArmingTime = 1.2f;

}  // namespace

void FlyingInterpolationObject::Describe(Fields& fields) {
    FlyingPathObject::Describe(fields);
    fields("delayCompleteEffAtk", delayCompleteEffAtk);
    fields("delayCompleteEffAtkRange", delayCompleteEffAtkRange);
    fields("AtkP", AtkP);
    fields("damageType", damageType);
    fields("fromType", fromType);
}

// Both members are set before the base call because the flight may hit or even end inside it, and
// setting _ctx afterwards would keep a finished cast alive.
void FlyingInterpolationObject::OnStartFly(const Shared<FlyHandle>& flying) {
    bDelayDamage = delayCompleteEffAtk;
    _ctx = flying->skillContext;
    FlyingPathObject::OnStartFly(flying);
}

void FlyingInterpolationObject::SetHitUpdateAction() { StartHitAction(kTicksBetweenTests); }

// The object is null when the end of the flight counts as a hit on nothing, so it is tested before
// its tag is read.
void FlyingInterpolationObject::OnHit(Ref<SceneObject> hitedGo) {
    PlayHitFX(hitedGo);
    if (hitedGo && hitedGo->Tag() == tag::kPlayer) bDelayDamage = false;
}

void FlyingInterpolationObject::Land() {
    // The local reference makes CompleteFly reach the launch that landed, even if m_handle changes
    // during the effect or the damage.
    const Shared<FlyHandle> launch = m_handle;
    if (!delayCompleteEffAtk) {
        PlayLandingEffect();
    } else if (bDelayDamage && !delayCompleteEffectInfo.Name.empty()) {
        // The effect has to come first, because the damage is centred on its object. A hero hit on
        // the way, or an unnamed effect, skips both.
        PlayLandingEffect();
        DealLandingDamage();
    }
    launch->CompleteFly();
}

void FlyingInterpolationObject::DealLandingDamage() {
    const Ref<BaseEntity> caster = _ctx ? _ctx->self : nullptr;
    if (!caster) return;
    const Ref<SceneObject> effect = m_delayCompleteEffectHandle ? m_delayCompleteEffectHandle->fxObject : nullptr;
    const Vec3 center = (effect ? effect : Object())->Position();
    DamageManager::CreaeteDamageSphere(center, delayCompleteEffAtkRange, caster->baseInfo->Atk() * AtkP, caster,
                                       DetectionRangeTools::s_bossTag, {}, damageType, fromType);
}

void FlyingInterpolationObject::OnFlyingComplete() {
    FlyingPathObject::OnFlyingComplete();
    _ctx = nullptr;
}

void FlyingBoomerangObject::Describe(Fields& fields) {
    FlyingInterpolationObject::Describe(fields);
    fields("slerpCenterOffsetBack", slerpCenterOffsetBack);
    fields("resetHitListByBack", resetHitListByBack);
}

// Multiple hits make the contact test remember whom it has touched, so that one leg does not hit
// the same object at every test.
void FlyingBoomerangObject::OnStartFly(const Shared<FlyHandle>& flying) {
    to = true;
    flying->SetMultipleHits(true);
    FlyingInterpolationObject::OnStartFly(flying);
}

// The first arrival turns the flag off and starts the leg back; the second one goes on to the
// base, so the arrival effect and the delay come only at the end.
void FlyingBoomerangObject::FlyComplete() {
    if (!std::exchange(to, false)) return FlyingInterpolationObject::FlyComplete();
    Flying(m_endPosition, m_startPosition, m_usedTime, slerpCenterOffsetBack);
    if (resetHitListByBack) m_handle->HitedList().clear();
}

void FlyingCarBoomInterpolationObject::Describe(Fields& fields) {
    FlyingInterpolationObject::Describe(fields);
    fields("slerpYOffsetMinMax", slerpYOffsetMinMax);
    fields("slerpYOffsetDistanceMinMax", slerpYOffsetDistanceMinMax);
}

void FlyingCarBoomInterpolationObject::Flying(Vec3 start, Vec3 end, float usedTime, Vec3 centerOffset) {
    // With distances of 5 to 15 and offsets of 1 to 4, a throw of 10 has a share of 0.5 and raises
    // the centre by 1.5 on top of centerOffset.
    const float share = InverseLerp(slerpYOffsetDistanceMinMax.x, slerpYOffsetDistanceMinMax.y, Distance(start, end));
    const float rise = share * (slerpYOffsetMinMax.y - slerpYOffsetMinMax.x);
    Log::Info(ToText(rise));
    FlyingInterpolationObject::Flying(start, end, usedTime, centerOffset + kUp * rise);
}

void FlyingInterpolationObject0603::OnStartFly(const Shared<FlyHandle>& flying) {
    bActivity = true;
    FlyingPathObject::OnStartFly(flying);
}

// Contact tests begin 1.2 seconds after launch and then run at each logic tick. The delay belongs
// to the handle, so it slows down and stops with the flight.
void FlyingInterpolationObject0603::SetHitUpdateAction() {
    m_handle->AddTimer(kArmingTime, {this, [this] { StartHitAction(1); }});
}

// The hero is recognised by "Player" in the object's name, not by tag. Other hits leave the test
// running, and the first hit on him stops it.
void FlyingInterpolationObject0603::OnHit(Ref<SceneObject> hitedGo) {
    if (!bActivity || !hitedGo || hitedGo->Name().find("Player") == std::string::npos) return;
    StopHitAction();
    bActivity = false;
    PlayHitFX(hitedGo);
}

void FlyingInterpolationObject0603::OnFlyingComplete() {
    StopHitAction();
    FlyingPathObject::OnFlyingComplete();
    // Clearing the timers keeps a pending arming delay from starting a contact test after the
    // flight has ended.
    m_handle->ClearTempTimers();
    MyTimeManager::RemoveTimer(std::exchange(m_handle->LengthTimer, nullptr));
}

}  // namespace game
