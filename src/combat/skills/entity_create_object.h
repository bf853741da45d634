#pragma once

#include "foundation/prelude.h"

namespace game {

class BaseEntity;
class FXHandle;
class SkillContext;

/// A component that gives an effect or a projectile a behaviour of its own, on behalf of the caster.
class IEntityCreateObject {
public:
    virtual ~IEntityCreateObject() = default;

    virtual void StartBehaviour(Ref<BaseEntity> owner, Shared<SkillContext> ctx) = 0;
    virtual void StopBehaviour() = 0;
    /// The effect that it sits on.
    virtual void SetHandle(Shared<FXHandle> handle) = 0;
};

/// The behaviour on an effect's object, if it has one.
Ref<IEntityCreateObject> BehaviourOf(const Shared<FXHandle>& effect);
/// Starts that behaviour for the cast, to run no longer than the effect does, and returns it.
Ref<IEntityCreateObject> StartBehaviourOf(const Shared<FXHandle>& effect, const Shared<SkillContext>& ctx);

}  // namespace game
