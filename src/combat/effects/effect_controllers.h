#pragma once

#include "foundation/prelude.h"

namespace engine {
class Animator;
class LineRenderer;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

// The components that effect templates carry. A list that the template leaves empty is filled from the objects below.
namespace game {

class BaseEntity;

/// Restarts and stops an effect's particles, so that it can wait in the pool without being deactivated.
class FXController : public Component {
public:
    void Describe(Fields& fields) override;

    void GetAllPartictl();
    /// Plays the systems that play by themselves when they are enabled.
    void PlayOnAwake();
    void End(bool clean);

    std::vector<Ref<ParticleSystem>> m_list;
    bool farCry = true;  ///< It waits far away, still active. Turn it off where an animator has to start anew.

private:
    void Awake() override;
};

/// Shows the first so many pieces of an effect.
class EffectGoAciveCountController : public Component {
public:
    void Describe(Fields& fields) override;
    void SetActiveCount(int activeCount);

    std::vector<Ref<SceneObject>> goList;  ///< Only what the template lists.
    int startActiveCount = 0;

private:
    void Start() override;

    bool hasCount = false;
};

/// Lays all of an effect's lines through the same points.
class EffectLineController : public Component {
public:
    void Describe(Fields& fields) override;
    void SetPositions(const std::vector<Vec3>& points);
    void ClearPositions() { SetPositions({}); }

    std::vector<Ref<LineRenderer>> lines;

private:
    void Awake() override;
};

/// Keeps a pooled effect from drawing a streak from where it was last.
class EffectTrailController : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<TrailRenderer>> trailRenderers;

private:
    void Awake() override;
    void OnDisable() override;
};

/// Keeps its object at an entity until that dies.
class EffectObjectFollowBoss : public Component {
public:
    void Describe(Fields& fields) override;
    void SetFollowTarget(Ref<BaseEntity> newTarget, Vec3 newExcursion);
    void Hide() { Object()->SetActive(false); }

    Ref<BaseEntity> target;
    Vec3 excursion;

private:
    void Update() override;
    void KeepUp();
};

/// Base of an effect's own script.
class EffectBase : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void Play() {}

    Ref<Animator> animator;
};

/// Reserved for settings that all effects share.
class GolbleEffectConfig : public Component {};

}  // namespace game
