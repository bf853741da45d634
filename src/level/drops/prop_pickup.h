#pragma once

#include "engine/animation/tween.h"
#include "foundation/time/time_manager.h"

namespace game {

class DropInfo;
class GameManager;
class ObjectEntity;

/// The looks of a pickup that stands for many items: a model for each tier or jewel, and a glow for each quality.
struct PropPickupInfo {
    /// One look: a model, where it and its glow stand, and how it is turned.
    struct PickupInfo {
        void Describe(Fields& fields);

        std::string modelPath;
        Vec3 pos{};
        Vec3 fx_pos{};
        Vec3 rot{};
        float scale = 1;
    };

    void Describe(Fields& fields);

    std::string effectPath;               ///< The glow's address, up to the word for its colour.
    std::vector<PickupInfo> pickupInfos;  ///< Empty if the template has a model of its own.
};

/// A drop on the ground. It springs out, spins and bobs, and in the end flies to the hero and returns to the pool.
class PropPickup : public Component {
public:
    static constexpr float kFlightSeconds = 0.3f;

    void Describe(Fields& fields) override;

    /// Throws it as the item `index` of `Max`: in a fan in front of `trf`, or without one all round.
    /// With `isPickup` the hero collects it by coming near.
    void StartMove(Shared<DropInfo> dropInfo, int index, int Max, Ref<SceneObject> trf, bool isPickup);
    void TimingFlyToPlayer(float time);
    /// Homes in on the hero. Does nothing if it is already on its way.
    void FlyToPlayer();
    void RemoveProp();

    PropPickupInfo propPickupInfo;
    Shared<DropInfo> _dropInfo;
    bool isProgress = false;  ///< The hero must stay near for `progressTime`.
    bool isShowProgress = true;
    float progressTime = 1;
    float rotateSpeed = 10;
    Ref<SceneObject> model;
    Ref<SceneObject> effect;
    bool isAcquire = true;  ///< Taken, or not to be had yet.
    Vec3 initPos{};         ///< The direction in which it was thrown, in degrees.
    bool isPickup = false;
    Ref<ObjectEntity> objectEntity;
    float sightRange = 5;

private:
    void Awake() override;
    void Update() override;

    void Dress();
    void Borrow(const std::string& address, Ref<SceneObject> PropPickup::*slot, Action<SceneObject&> place);
    void Undress();

    void RiseAlone();
    void Leap(float yaw, float apexDistance, float landingDistance);
    void Bob(float height);
    void MakeCollectable() { isAcquire = isEnterTrigger = false; }

    void WatchHero();
    void CountStay();
    /// False if it cannot fly now.
    bool TakeOff();
    void HomeIn();
    void HandIn();

    Ref<SceneObject> borrowedModel;
    Ref<SceneObject> borrowedEffect;
    TimeManager timeManager;
    Action<> enterRangeAction;
    Action<float> rangeAction;
    Action<> endRangeAction;
    bool isEnterTrigger = false;
    float time = 0;  ///< Of the present flight.
    Tween tweener;
    Ref<GameManager> level;  ///< The one that it was dropped in.
    int life = 0;            ///< Counts its returns to the pool, so that a late callback can tell that it is late.
};

/// Marks an object as a pickup, and does nothing.
class PropPickupBase : public Component {};

/// A placed object and its number.
struct Prop {
    Ref<SceneObject> _trf;
    int id = 0;
};

}  // namespace game
