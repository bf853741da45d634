/*
 * Times how long the hero stays within range of a level object and opens it when the time is up.
 * Update checks the distance each frame and calls CountStay inside the range or OnHeroLeft on the
 * first frame outside; isEnterTrigger makes the entering and leaving steps run once per visit.
 * What is shown and what opening does come from the action fields.
 */
#include "level/drops/prop_drop_base.h"

#include "actors/hero/player_entity.h"
#include "level/control/game_manager.h"
#include "level/drops/drop_tables.h"
#include "level/loading/level_manager.h"

namespace game {

REGISTER_COMPONENT(PropDropBase);

void PropDropBase::Describe(Fields& fields) {
    fields("triggerRange", triggerRange);
    fields("openTime", openTime);
}

void PropDropBase::Start() {
    Log::Info("绑定检测：");
    LoadDropInfo();
}

void PropDropBase::LoadDropInfo() {
    const LevelManager& levels = LevelManager::Instance();
    dropInfo = FindChestDrops(levels.chapter, levels.level, levels.difficulty);
}

void PropDropBase::Update() {
    const Ref<GameManager> level = GameManager::Instance();
    if (!level || !level->playerEntity) return;
    if (Distance(level->playerEntity->Object()->Position(), Object()->Position()) <= triggerRange) {
        // Once open, it no longer counts, but leaving is still reported.
        if (!isOpen) CountStay();
    } else if (isEnterTrigger) {
        OnHeroLeft();
    }
}

void PropDropBase::CountStay() {
    Log::Info("玩家进入道具检测距离");
    timeManager.CountTime(Time::Delta());
    rangeAction(timeManager.currTime / openTime);
    // Passed on the first frame of a visit only, so each return asks for the full openTime again.
    if (isEnterTrigger) return;
    enterRangeAction();
    timeManager.StartCountTime(openTime, {this, &PropDropBase::OnStayComplete});
    EventCenter::Broadcast(MyEventType::EnterPropTirggerRange, Ref<PropDropBase>(this), true);
    isEnterTrigger = true;
}

void PropDropBase::OnStayComplete() {
    isOpen = true;
    open();
    Log::Info("进度条满足");
}

void PropDropBase::OnHeroLeft() {
    EventCenter::Broadcast(MyEventType::EnterPropTirggerRange, Ref<PropDropBase>(this), false);
    isEnterTrigger = false;
    timeManager.SetPause(true);
    endRangeAction();
}

}  // namespace game
