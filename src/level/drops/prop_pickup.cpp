/*
 * Carries one drop from its spawning to the hero and then returns itself to the pool. StartMove
 * dresses the pickup and throws it out, after which it bobs until the hero comes near, a delay
 * runs out or the sweep calls FlyToPlayer. These all go through TakeOff, and the flight ends in
 * HandIn, which calls RemoveProp and then passes the drop to the level. Because the object is
 * reused, _dropInfo marks whether it is in use and life counts its uses, so that late callbacks
 * can tell they belong to an earlier one.
 */
#include "level/drops/prop_pickup.h"

#include "actors/hero/player_entity.h"
#include "foundation/assets/factory.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/my_time_manager.h"
#include "level/control/game_manager.h"
#include "level/drops/drop_info.h"
#include "level/drops/object_entity.h"

namespace game {

REGISTER_COMPONENT(PropPickup);
REGISTER_COMPONENT(PropPickupBase);

namespace {

// A single drop goes straight up.
constexpr float kLoneHeight = 3;
constexpr float kLoneSeconds = 0.5f;
// Several rise, and then leap outwards.
constexpr float kRiseHeight = 1.2f;
constexpr float kRiseSeconds = 0.4f;
constexpr float kApexHeight = 1.5f;
constexpr float kLandingHeight = 0.3f;
constexpr float kLeapSeconds = 0.6f;
constexpr float kFanApexDistance = 2;
constexpr float kFanLandingDistance = 3;

constexpr float kBobLow = 0.5f;
constexpr float kBobHigh = 1.5f;
constexpr float kBobSeconds = 2.5f;
constexpr float kHandHeight = 3;

const char* ColorWord(int grade) {
    switch (grade) {
        case 2: return "lan";
        case 3: return "zi";
        case 4: return "jin";
        case 5: return "hong";
        default: return "lv";
    }
}

Vec3 HandsOf(const PlayerEntity& hero) { return hero.Object()->Position() + kUp * kHandHeight; }

void GiveBack(Ref<SceneObject> borrowed) {
    if (!borrowed) return;
    ObjectPool& pool = ObjectPool::Instance();
    borrowed->SetParent(pool.Object(), false);
    pool.SetObject(borrowed->Name(), borrowed);
}

}  // namespace

void PropPickupInfo::PickupInfo::Describe(Fields& fields) {
    fields("modelPath", modelPath);
    fields("pos", pos);
    fields("fx_pos", fx_pos);
    fields("rot", rot);
    fields("scale", scale);
}

void PropPickupInfo::Describe(Fields& fields) {
    fields("effectPath", effectPath);
    fields("pickupInfos", pickupInfos);
}

void PropPickup::Describe(Fields& fields) {
    fields("propPickupInfo", propPickupInfo);
    fields("isProgress", isProgress);
    fields("isShowProgress", isShowProgress);
    fields("progressTime", progressTime);
    fields("rotateSpeed", rotateSpeed);
    fields("sightRange", sightRange);
}

void PropPickup::Awake() {
    objectEntity = GetComponent<ObjectEntity>();
    rangeAction = {objectEntity, &ObjectEntity::ShowProgress};
    enterRangeAction = {objectEntity, [this] {
                            if (isShowProgress) objectEntity->StartProgress();
                        }};
    endRangeAction = {objectEntity, &ObjectEntity::HideProgress};
    model = Object()->Find("Model");
    effect = Object()->Find("Effect");
}

void PropPickup::StartMove(Shared<DropInfo> dropInfo, int index, int Max, Ref<SceneObject> trf, bool byProximity) {
    // When false, the hero's distance is ignored, and a timed flight or the sweep has to collect
    // it.
    isPickup = byProximity;
    _dropInfo = std::move(dropInfo);
    level = GameManager::Instance();
    objectEntity->GetName(_dropInfo);
    Dress();

    if (trf) {
        // Spreads them over a half circle centred on trf's heading: with Max 4 the step is 60,
        // giving -90, -30, 30 and 90. The lower limit of 1 avoids dividing by zero for a single
        // drop.
        const int fanAngle = 180 / std::max(1, Max - 1) * index - 90;
        Leap(trf->LocalEulerAngles().y + static_cast<float>(fanAngle), kFanApexDistance, kFanLandingDistance);
    } else if (Max < 2) {
        RiseAlone();
    } else {
        // Each drop gets a sector of the full circle and a random direction within it: with Max 3,
        // index 1 leaves between 60 and 180 degrees.
        const auto sector = static_cast<float>(360 / Max);
        const auto place = static_cast<float>(index);
        const float yaw = Random::Range((place - 0.5f) * sector, (place + 0.5f) * sector);
        const float apexDistance = Random::Range(2.f, 2.5f);
        Leap(yaw, apexDistance, Random::Range(3.2f, 4.f));
    }
}

void PropPickup::Dress() {
    if (propPickupInfo.pickupInfos.empty()) return;
    const bool isJewel = _dropInfo->Name == DropType::Jewel;
    // Jewels and tiers count from 1 and the looks from 0: jewel "A3" and tier 3 both take entry 2.
    const int index = (isJewel ? ParseInt(Replace(_dropInfo->strConfigIndex, "A", "")) : _dropInfo->Jurisdiction) - 1;
    const PropPickupInfo::PickupInfo look = propPickupInfo.pickupInfos.at(index);
    if (isJewel) Log::Info(Format("PropPickup:: jewel index:{0}, model path:{1}", index, look.modelPath));

    Borrow(look.modelPath, &PropPickup::borrowedModel, [this, look](SceneObject& item) {
        item.SetParent(model, false);
        item.SetLocalPosition(look.pos);
        item.SetLocalEulerAngles(look.rot);
        item.SetLocalScale(Vec3(look.scale));
    });
    const std::string glowPath = propPickupInfo.effectPath + ColorWord(_dropInfo->Grade) + Factory::kTemplateExtension;
    Borrow(glowPath, &PropPickup::borrowedEffect, [this, look](SceneObject& glow) {
        glow.SetParent(effect, false);
        glow.SetLocalPosition(look.fx_pos);
        glow.SetLocalRotation({});
        glow.SetLocalScale(Vec3(1));
    });
}

void PropPickup::Borrow(const std::string& address, Ref<SceneObject> PropPickup::*slot, Action<SceneObject&> place) {
    const auto attach = [=, this, askedIn = life](Ref<SceneObject> borrowed) {
        // The pickup was returned or reused while the object was loading, so the late arrival has
        // no place here.
        if (askedIn != life) return borrowed->Destroy();
        this->*slot = borrowed;
        place(*borrowed);
    };
    ObjectPool::Instance().AsyncGetObject(address, address, {this, attach});
}

void PropPickup::Undress() {
    GiveBack(std::exchange(borrowedModel, nullptr));
    GiveBack(std::exchange(borrowedEffect, nullptr));
}

void PropPickup::RiseAlone() {
    Tweens::MoveY(Object(), kLoneHeight, kLoneSeconds).OnComplete({this, [this] {
                                                                       Bob(kBobLow);
                                                                       MakeCollectable();
                                                                   }});
}

void PropPickup::Leap(float yaw, float apexDistance, float landingDistance) {
    MakeCollectable();
    // The direction is stored because Update keeps turning the object; the arc reads it from here
    // when the rise is over.
    initPos = {0, yaw, 0};
    Object()->SetLocalEulerAngles(initPos);
    const auto arc = [=, this] {
        const Vec3 start = Object()->Position();
        const Vec3 ahead = Euler(initPos) * kForward;
        Tweens::Path(Object(),
                     {start, start + ahead * apexDistance + kUp * kApexHeight,
                      start + ahead * landingDistance + kUp * kLandingHeight},
                     kLeapSeconds)
            .OnComplete({this, [this] { Bob(kBobHigh); }});
    };
    Tweens::MoveY(Object(), kRiseHeight, kRiseSeconds).OnComplete({this, arc});
}

void PropPickup::Bob(float height) {
    // Comparing floats is exact here, since only the two constants are passed in. Each end starts
    // the opposite move, until Tweens::Kill stops it.
    const float next = height == kBobHigh ? kBobLow : kBobHigh;
    Tweens::MoveY(Object(), height, kBobSeconds).OnComplete({this, [this, next] { Bob(next); }});
}

void PropPickup::Update() {
    Object()->Rotate({0, rotateSpeed * Time::Delta(), 0});
    // It hangs under the pool, which outlives the level.
    if (_dropInfo && !level) return RemoveProp();
    // A returned pickup has isAcquire set by RemoveProp, so a null level is not reached through
    // it.
    if (isPickup && !isAcquire && level->playerEntity) WatchHero();
}

void PropPickup::WatchHero() {
    const bool isNear = Distance(level->playerEntity->Object()->Position(), Object()->Position()) <= sightRange;
    if (isNear && isProgress) {
        CountStay();
    } else if (isNear) {
        TakeOff();
    } else if (std::exchange(isEnterTrigger, false)) {
        timeManager.SetPause(true);
        endRangeAction();
    }
}

void PropPickup::CountStay() {
    timeManager.CountTime(Time::Delta());
    rangeAction(timeManager.currTime / progressTime);
    if (std::exchange(isEnterTrigger, true)) return;
    enterRangeAction();
    timeManager.StartCountTime(progressTime, {this, [this] {
                                                  endRangeAction();
                                                  TakeOff();
                                              }});
}

bool PropPickup::TakeOff() {
    // tweener holds just the flight, so rising or bobbing does not prevent a takeoff, while a
    // second request during the flight is refused.
    if (!_dropInfo || tweener.IsPlaying() || !level || !level->playerEntity) return false;
    isAcquire = true;
    // The leap or the bobbing would otherwise go on pulling at the same position.
    Tweens::Kill(Object());
    tweener = Tweens::Move(Object(), HandsOf(*level->playerEntity), kFlightSeconds);
    tweener.OnComplete({this, &PropPickup::HandIn});
    return true;
}

void PropPickup::TimingFlyToPlayer(float delay) {
    // Without the check, the delay could send off the next drop that reuses this object.
    MyTimeManager::AddTimeTask(delay, {this, [this, askedIn = life] {
                                           if (askedIn == life) FlyToPlayer();
                                       }});
}

// Unlike a bare TakeOff, which aims at where the hero stood at the start, this follows the hero.
void PropPickup::FlyToPlayer() {
    if (!TakeOff()) return;
    time = 0;
    tweener.OnUpdate({this, &PropPickup::HomeIn});
}

void PropPickup::HomeIn() {
    time += Time::Delta();
    // HandIn can be reached from here and from the tween's completion; a second call finds
    // _dropInfo empty and does nothing.
    if (time >= kFlightSeconds || !level || !level->playerEntity) return HandIn();
    // The time left shrinks while the target moves, so the flight still ends on schedule.
    tweener.Retarget(HandsOf(*level->playerEntity), kFlightSeconds - time);
}

void PropPickup::HandIn() {
    // Held here because RemoveProp clears the field. Without a level or hero the pickup still goes
    // back, but nothing is granted.
    const Shared<DropInfo> carried = _dropInfo;
    RemoveProp();
    if (carried && level && level->playerEntity) level->SendDropProp(carried);
}

void PropPickup::RemoveProp() {
    if (!_dropInfo) return;
    const std::string kind = EnumName(std::exchange(_dropInfo, nullptr)->Name);
    // Makes waiting loads and timed flights of this use void.
    ++life;
    isAcquire = true;
    timeManager.SetPause(true);
    Tweens::Kill(Object());
    if (level) std::erase(level->dropInfos, Ref<PropPickup>(this));
    // The model and glow depend on the drop, so they go back before the next one can take the
    // object.
    Undress();
    ObjectPool::Instance().SetObject(kind, Object());
}

}  // namespace game
