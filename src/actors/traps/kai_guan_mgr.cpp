/*
 * Fires a floor switch once the hero has stood on it long enough. The trigger callbacks keep the
 * time, and Fire sends the camera to a fixed place for the switch's laser groups. When the camera
 * arrives, Close shuts the group and then gives the camera back its own control.
 */
#include "actors/traps/kai_guan_mgr.h"

#include "actors/camera/camera_entity.h"
#include "actors/obstacles/teleporter.h"
#include "actors/traps/jiguang_mgr.h"
#include "combat/entity/entity_type.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/time/my_time_manager.h"
#include "level/control/game_manager.h"
#include "level/dungeon/fuben_init_manager.h"

namespace game {

REGISTER_COMPONENT(KaiGuanMgr);

namespace {

constexpr float kStandSeconds = 1;
constexpr float kCameraMoveSeconds = 0.5f;
constexpr float kCameraStaySeconds = 0.5f;
constexpr int kVanishingGroup = 23;

}  // namespace

void KaiGuanMgr::Describe(Fields& fields) {
    fields("groupId", groupId);
    fields("effect", effect);
    fields("cameraPos", cameraPos);
}

void KaiGuanMgr::Awake() {
    teleporter = Object()->GetComponentInChildren<TeleporterEntity>();
    if (groupId == 0) effect->SetActive(false);
}

void KaiGuanMgr::OnTriggerEnter(Collider& other) {
    if (other.Tag() == tag::kPlayer) isEnter = true;
}

void KaiGuanMgr::OnTriggerExit(Collider& other) {
    if (other.Tag() != tag::kPlayer) return;
    isEnter = false;
    // Standing time does not add up over visits: after 0.6 s and a step off, a full second is
    // needed again.
    countTime = 0;
}

void KaiGuanMgr::OnTriggerStay(Collider& other) {
    if (other.Tag() != tag::kPlayer || !isEnter) return;
    countTime += Time::Delta();
    if (countTime >= kStandSeconds) Fire();
}

void KaiGuanMgr::Fire() {
    // Clearing this stops OnTriggerStay from firing again until the hero leaves and steps back on.
    isEnter = false;
    countTime = 0;
    effect->SetActive(false);
    AudioManager::Instance().PlaySounds(sound::kSwitch);

    const Ref<CameraEntity> camera = GameManager::Instance()->cameraEntity;
    for (const Ref<JiguangMgr>& group : FubenInitManager::Instance()->GetJiGuang(groupId)) {
        // Done inside the loop, so that a switch without groups leaves the camera enabled; only
        // Close, at the end of a move, enables it again.
        camera->SetEnabled(false);
        Tweens::Move(camera->Object(), cameraPos, kCameraMoveSeconds).OnComplete({this, [this, group] {
                                                                                      Close(group);
                                                                                  }});
    }
}

void KaiGuanMgr::Close(Ref<JiguangMgr> group) {
    // This group disappears at once with its whole object, instead of shrinking its beams.
    if (groupId == kVanishingGroup) {
        group->Object()->SetActive(false);
    } else {
        group->CloseJiguang();
    }
    const Ref<CameraEntity> camera = GameManager::Instance()->cameraEntity;
    // The camera is away for about a second: 0.5 s to get there and 0.5 s to watch, which outlasts
    // the 0.25 s in which beams shrink.
    MyTimeManager::AddTimeTask(kCameraStaySeconds, {camera.Get(), [camera] { camera->SetEnabled(true); }});
}

}  // namespace game
