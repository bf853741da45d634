/*
 * Runs a teleport pad with a progress bar. TeleporterEntity asks the factory for the bar and keeps
 * it, while GameTeleporter turns the hero's broadcast positions into enter and leave events. While
 * the hero is in range, FixedUpdate counts up the time and fills the bar, and at the trigger time
 * Teleport moves the hero and marks the pad as spent.
 */
#include "actors/obstacles/teleporter.h"

#include "actors/hero/player_entity.h"
#include "foundation/assets/factory.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/events/event_center.h"
#include "level/control/game_manager.h"
#include "screens/battle/bars/object_info_item.h"

namespace game {

REGISTER_COMPONENT(TeleporterInfo);
REGISTER_COMPONENT(TeleporterEntity);
REGISTER_COMPONENT(GameTeleporter);

namespace {

constexpr float kBarScale = 0.8f;

}  // namespace

void TeleporterInfo::Describe(Fields& fields) {
    BaseInfo::Describe(fields);
    fields("triggerTime", triggerTime);
    fields("targetPos", targetPos);
}

void TeleporterEntity::Start() {
    teleporterInfo = GetComponent<TeleporterInfo>();
    Factory::Instance().CreateMapPrefab(std::string("Items/ObjectInfo") + Factory::kTemplateExtension,
                                        GameManager::Instance()->canvas, {this, &TeleporterEntity::TakeBar});
}

void TeleporterEntity::TakeBar(Ref<SceneObject> bar) {
    infoItem = bar->GetComponent<ObjectInfoItem>();
    infoItem->baseInfo = teleporterInfo;
    bar->SetLocalScale(Vec3(kBarScale));
    infoItem->Show(1.f);
}

void TeleporterEntity::OnDestroy() {
    if (infoItem) infoItem->Object()->Destroy();  // The canvas outlasts the level.
}

void GameTeleporter::Start() {
    teleporterEntity = GetComponent<TeleporterEntity>();
    EventCenter::Addlistener(MyEventType::PlayerMove, this, &GameTeleporter::OnPlayerMove);
}

void GameTeleporter::OnDestroy() {
    EventCenter::Removelistener(MyEventType::PlayerMove, this, &GameTeleporter::OnPlayerMove);
}

void GameTeleporter::OnPlayerMove(Vec3 position) {
    // Moves are ignored until the bar has arrived. This also ensures that teleporterInfo is set,
    // because Start assigns it before asking for the bar. A hero who is already inside is noticed
    // on the first move after that.
    if (!teleporterEntity->infoItem) return;
    const bool isInRange = Distance(position, Object()->Position()) <= teleporterEntity->teleporterInfo->sightRange;
    // The new value is stored and compared with the old one, so only a crossing of the edge goes
    // further: false to true enters, true to true returns.
    if (std::exchange(isEnterRange, isInRange) == isInRange) return;
    isInRange ? OnEnter() : OnLeave();
}

void GameTeleporter::OnEnter() {
    if (isBool) {
        index = 1;
        return;
    }
    Log::Info(Format("进入{0}", isComplete));
    if (isComplete) return;
    time = 0;
    teleporterEntity->infoItem->InitShow();
    isTime = true;
}

void GameTeleporter::OnLeave() {
    // Leaving right after a teleport finds index 0 and keeps the pad spent. Coming back sets index
    // to 1, and the next leave clears the flags, so the visit after that counts down again.
    if (isBool && index == 1) {
        index = 0;
        isBool = isComplete = false;
    }
    Log::Info("出去");
    time = 0;
    teleporterEntity->infoItem->Hide();
    isTime = false;
}

void GameTeleporter::FixedUpdate() {
    if (!isEnterRange || isComplete) return;
    const float triggerTime = teleporterEntity->teleporterInfo->triggerTime;
    time += Time::Delta();
    // The bar gets the elapsed share: 0.5 seconds of a trigger time of 2 shows 0.25.
    teleporterEntity->infoItem->Show(time / triggerTime);
    if (isTime && time >= triggerTime) Teleport();
}

void GameTeleporter::Teleport() {
    EventCenter::Broadcast(MyEventType::EnterScene, isMapExterior);
    teleporterEntity->infoItem->Hide();
    // The flags are set before the hero is moved, so the leave that follows finds a spent pad.
    isBool = isComplete = true;
    isTime = false;
    GameManager::Instance()->playerEntity->Object()->SetPosition(teleporterEntity->teleporterInfo->targetPos);
    AudioManager::Instance().PlaySounds(sound::kSpawn);
    Log::Info("传送成功");
}

}  // namespace game
