/*
 * Plays a clip by building its template as a live stage far below the world and filming it with
 * the stage's own camera into a texture for the `RawImage`. `Play`, `Pause` and `OnEnable` all
 * lead to `Refresh`, which builds the stage when it is first needed and then makes it run or
 * freeze to match `playing`. `SetClip` and `OnDestroy` tear it down.
 */
#include "engine/animation/video_player.h"

#include "engine/animation/animated.h"
#include "engine/core/lists.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"

namespace engine {
namespace {

constexpr int kStageLayer = kLayerCount - 1;
constexpr float kStageSpacing = 500;
constexpr float kFirstStageHeight = -5000;

/// The first place, in a row far below the world, where no stage stands.
Vec3 FreePlace() {
    // Stages at x 0 and 1000 leave 500 as the first free place.
    std::vector<Vec3> taken;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (root->Layer() == kStageLayer) taken.push_back(root->Position());
    }
    Vec3 place(0, kFirstStageHeight, 0);
    while (Contains(taken, place)) place.x += kStageSpacing;
    return place;
}

}  // namespace

REGISTER_ASSET(VideoClip);
REGISTER_COMPONENT(VideoPlayer);

void VideoClip::Describe(Fields& fields) {
    fields("scene", scene);
    fields("size", size);
}

void VideoPlayer::Describe(Fields& fields) {
    fields("clip", clip);
    fields("playing", playing);
}

void VideoPlayer::SetClip(Shared<VideoClip> value) {
    Strike();
    clip = std::move(value);
    playing = false;
}

// On a hidden player only the flag changes; `OnEnable` catches up later.
void VideoPlayer::Play() {
    playing = true;
    Refresh();
}

void VideoPlayer::Pause() {
    playing = false;
    Refresh();
}

void VideoPlayer::OnEnable() { Refresh(); }

// The stage is no child of the player, so it has to be hidden separately. It is kept, and the
// video can go on from there.
void VideoPlayer::OnDisable() {
    if (stage) stage->SetActive(false);
}

void VideoPlayer::Refresh() {
    if (!IsActiveAndEnabled()) return;
    if (playing && clip && !stage) Stage();
    if (!stage) return;
    stage->SetActive(true);
    for (const auto& actor : stage->GetComponentsInChildren<Animated>(Among::All)) actor->paused = !playing;
    for (const auto& particles : stage->GetComponentsInChildren<ParticleSystem>(Among::All)) {
        particles->simulationSpeed = playing ? 1 : 0;
    }
}

void VideoPlayer::Stage() {
    stage = Instantiate(clip->scene, FreePlace(), Quat());
    stage->SetLayerRecursively(kStageLayer);
    const Ref<Camera> camera = stage->GetComponentInChildren<Camera>();
    camera->cullingMask = LayerMask::Of(kStageLayer);
    // All stages share one layer, so the mask alone would let neighbours into the picture. A range
    // of at most 250 stops halfway to the next one.
    camera->farClip = std::min(camera->farClip, kStageSpacing / 2);
    camera->targetTexture = MakeShared<RenderTexture>(clip->size);
    if (const Ref<RawImage> screen = GetComponent<RawImage>()) screen->SetTexture(camera->targetTexture);
}

void VideoPlayer::Strike() {
    if (stage) stage->Destroy();
    stage = nullptr;
}

}  // namespace engine
