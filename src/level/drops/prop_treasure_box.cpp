/*
 * Runs a chest from its start until its contents lie on the ground. Start settles by chance
 * whether it is there at all, then hands its own methods to the callbacks that it inherits.
 * Opening rolls the items into `Infos`, and each one is fetched hidden and thrown after a short
 * delay. `Infos` has to stay as it was rolled until those throws are over, since they look their
 * item up by its index.
 */
#include "level/drops/prop_treasure_box.h"

#include "engine/animation/animator.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/my_time_manager.h"
#include "level/control/game_manager.h"
#include "level/drops/drop_draws.h"
#include "level/drops/object_entity.h"
#include "level/drops/prop_manager.h"
#include "level/drops/prop_pickup.h"
#include "progression/achievements/achievent_config.h"
#include "progression/seven_days/activity_7_days_config.h"

namespace game {

REGISTER_COMPONENT(PropTreasureBox);

namespace {

constexpr float kEffectDelay = 0.1f;
constexpr float kThrowDelay = 0.35f;
constexpr float kShowSeconds = 2;  ///< How long the items lie there before they fly to the hero.
constexpr float kCollectRange = 99;

}  // namespace

void PropTreasureBox::Describe(Fields& fields) {
    PropDropBase::Describe(fields);
    fields("animator", animator);
    fields("showP", showP);
    fields("showProgress", showProgress);
}

void PropTreasureBox::Start() {
    // With `showP` at 0.3, a roll of 0.5 hides the chest. The return comes before the callbacks
    // are set, so a hidden chest has none of them.
    if (Random::Value() >= showP) return Object()->SetActive(false);
    _closeEffect = Object()->At("FX_tuvrin_baoxiang_changtai_tx");
    _closeEffect->SetActive(true);
    _openEffect = Object()->At("Effect");
    _openEffect->SetActive(false);
    _objectEntity = GetComponent<ObjectEntity>();

    LoadDropInfo();  // First, so that a chest without a table never opens.
    open = {this, &PropTreasureBox::OpenTreasure};
    enterRangeAction = {this, &PropTreasureBox::EnterRange};
    endRangeAction = {this, &PropTreasureBox::EndRange};
    rangeAction = {this, &PropTreasureBox::Range};
}

void PropTreasureBox::EnterRange() {
    if (showProgress) _objectEntity->StartProgress();
}

void PropTreasureBox::Range(float value) {
    if (showProgress) _objectEntity->ShowProgress(value);
}

void PropTreasureBox::EndRange() {
    if (showProgress) _objectEntity->HideProgress();
}

void PropTreasureBox::OpenTreasure() {
    Infos.clear();
    isOpen = true;
    ShowOpening();
    draws::AddCertain(Infos, dropInfo.dropInfos);
    draws::AddDistinct(Infos, dropInfo.dropInfos, draws::HowMany(dropInfo.dropNumbers));
    for (int i = 0; i < Count(Infos); ++i) Spawn(i);
    EventCenter::Broadcast(MyEventType::Achievement, achievement_chain::kChests, 1, true, false);
    EventCenter::Broadcast(MyEventType::Activity7Days, seven_days_task::kChests, 1, true, false);
}

void PropTreasureBox::ShowOpening() {
    EndRange();
    animator->SetBool("Open", true);
    _closeEffect->SetActive(false);
    MyTimeManager::AddTimeTask(kEffectDelay, {this, [this] { _openEffect->SetActive(true); }});
    AudioManager::Instance().PlaySounds(sound::kChestOpen);
}

void PropTreasureBox::Spawn(int index) {
    _info = Infos.at(index);
    // An entry of this kind gets no pickup, but it stays in `Infos`, so the other items keep their
    // index and the total.
    if (_info->Name == DropType::Default) {
        return Log::Error("掉落几率有问题，总几率不够百分之百，可以添加空几率但不要空着");
    }
    propPickup = PropManager::GetPickup(_info->Name);
    propPickup->Object()->SetActive(false);
    // The pickup is captured by value, because the next Spawn overwrites `propPickup` before this
    // delay is over.
    MyTimeManager::AddTimeTask(kThrowDelay, {this, [this, pickup = propPickup, index] { Throw(pickup, index); }});
}

void PropTreasureBox::Throw(Ref<PropPickup> pickup, int index) {
    const Ref<GameManager> level = GameManager::Instance();
    // Either may have gone by the time the delay ends.
    if (!pickup || !level) return;
    const Ref<SceneObject> item = pickup->Object();
    item->SetActive(true);
    item->SetParent(ObjectPool::Instance().Object());
    item->SetPosition(Object()->Position());
    item->SetLocalScale(Vec3(1));
    // With a reach of 99 the hero counts as near from almost anywhere, so the 2 seconds of staying
    // near run without his doing anything, and no progress is shown for them.
    pickup->isProgress = true;
    pickup->isShowProgress = false;
    pickup->progressTime = kShowSeconds;
    pickup->sightRange = kCollectRange;
    Infos.at(index)->Object = item;
    pickup->StartMove(Infos.at(index), index, Count(Infos), Object(), true);
    level->SetPropInfo(pickup);
}

}  // namespace game
