#pragma once

#include <optional>

#include "foundation/prelude.h"

namespace game {

class BaseEntity;
class FlyHandle;

/// Where, and at what game time, the bullets of one shot have shown hit effects.
using HitFxTable = std::vector<std::pair<Vec3, float>>;

/// What the bullets of one volley share.
class FireContext {
public:
    void AddHandle(Ref<FlyHandle> handle);
    /// Clears the context when its last bullet leaves.
    void Remove(Ref<FlyHandle> handle);
    void Clear();
    /// Only if the volley keeps that list.
    void AddToEjectioneds(Ref<BaseEntity> entity);

    std::vector<Ref<FlyHandle>> m_list;  ///< The bullets in flight.
    Shared<HitFxTable> hitFxPosTime;     ///< One for all the volleys of a shot; none for a lone bullet.
    std::optional<std::vector<Ref<BaseEntity>>> ejectioneds;  ///< The enemies that its bullets have jumped to or from.
};

}  // namespace game
