#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {

/// A short film that is acted out live: a template with a camera, and with actors whose clips loop.
class VideoClip : public Asset {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> scene;
    Vec2 size{512};  ///< In pixels.
};

/// Stages a video far from everything else and shows it in the `RawImage` on its own object.
class VideoPlayer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Stops the one that is playing.
    void SetClip(Shared<VideoClip> value);
    /// Goes on from where it paused. While the player is hidden the video waits.
    void Play();
    /// The picture stays.
    void Pause();
    bool IsPlaying() const { return playing; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Strike(); }

    void Refresh();
    void Stage();
    void Strike();

    Shared<VideoClip> clip;
    bool playing = false;
    Ref<SceneObject> stage;
};

}  // namespace engine
