#pragma once

#include "foundation/prelude.h"

namespace game {

/// The three update lists: every frame, every logic step, every physics step.
NAMED_ENUM(UpdateType, Render, Logic, Fixed);

/// Something that an update list can tick. The class must also be a `Component`, a `SharedObject` or `Tracked`.
class IUpdateAble {
public:
    virtual ~IUpdateAble() = default;
    virtual void IUpdate() = 0;
};

/// A ticker that joins and leaves its list by itself.
class IUpdateAbleCtrl : public IUpdateAble {
public:
    virtual void StartUpdate(bool reset) = 0;
    virtual void StopUpdate() = 0;
};

/// Something whose own time runs at a factor.
class ITimeScaleAble {
public:
    virtual ~ITimeScaleAble() = default;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
};

/// What a flight or a projectile needs of its motion.
class IFlyingObjectUpdateAction : public IUpdateAbleCtrl, public ITimeScaleAble {};

/// A handle to a ticker of any kind, made from `this`, a `Ref` or a `Shared`. It keeps a shared ticker alive, and turns
/// false when any other is gone. A list of tickers to cancel later is a `std::vector<Ticker>`.
class Ticker {
public:
    Ticker() = default;

    template <std::derived_from<IUpdateAble> T>
    Ticker(T* ticker) : target(ticker), pin(ticker ? TrackedOf(*ticker).Pin() : nullptr) {}
    template <class T>
    Ticker(const Ref<T>& ticker) : Ticker(ticker.Get()) {}
    template <class T>
    Ticker(const Shared<T>& ticker) : target(ticker.Get()), pin(ticker.Pointer()) {}

    explicit operator bool() const { return static_cast<bool>(target); }
    IUpdateAble* operator->() const { return &*target; }
    IUpdateAble& operator*() const { return *target; }
    bool operator==(const Ticker& other) const { return target.Id() == other.target.Id(); }

    /// The ticker as another class or interface; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return target.As<U>();
    }

private:
    Ref<IUpdateAble> target;
    std::shared_ptr<const void> pin;
};

}  // namespace game
