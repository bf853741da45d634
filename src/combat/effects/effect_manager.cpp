/*
 * Starts effects by name and keeps their handles in one list. A request with anchors is first
 * turned into a position and a setting, while a plain call brings both along. Either way `Launch`
 * looks up the address, makes the handle, has the object created from the loaded template, starts
 * the timer and files the handle. `SetListener` must have run before a win or a loss can end the
 * listed effects.
 */
#include "combat/effects/effect_manager.h"

#include "combat/entity/base_entity.h"
#include "combat/skills/skill_able.h"
#include "foundation/assets/prefab_shotp.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/events/event_center.h"
#include "foundation/tables/content_manager.h"

namespace game {

REGISTER_COMPONENT(EffectManager);

namespace {

constexpr const char* kFailure = "[EffectManager] PlayEffect";
constexpr const char* kMeleeHitEffect = "FZ_zhujue_huibang_attack_hit_tx";
constexpr float kMeleeHitTime = 0.3f;

/// What a request can be relative to.
struct Anchors {
    Ref<SceneObject> self;
    Ref<SceneObject> target;
    Vec3 point;
};

// With an offset of (0, 2, 0) and `self` at (10, 0, 5), `SelfPosition` gives (10, 2, 5) however
// `self` is turned, whereas `Self` puts the offset through its transform.
Vec3 ResolvePosition(const EffectPlayInfo& request, const Anchors& anchors) {
    const Vec3 offset = request.Position;
    const RelativeType type = request.PositionRelativeType;
    switch (type) {
        case RelativeType::Self:
        case RelativeType::SelfPosition:
            return EffectManager::GetPositionRelative(offset, anchors.self, type == RelativeType::SelfPosition);
        case RelativeType::Target:
        case RelativeType::TargetPosition:
            // Without a target the offset itself serves as the position.
            if (!anchors.target) return offset;
            return EffectManager::GetPositionRelative(offset, anchors.target, type == RelativeType::TargetPosition);
        case RelativeType::WorldRelativePosition: return anchors.point + offset;
        default: return offset;
    }
}

/// The angles that the request's own are added to.
Vec3 BaseAngles(RelativeType type, Vec3 position, const Anchors& anchors) {
    // Looks from the effect's place towards the point, so the position has to be resolved before
    // the angles.
    const auto facing = [position](Vec3 point) { return ToEuler(LookRotation(point - position)); };
    switch (type) {
        case RelativeType::Self: return anchors.self->EulerAngles();
        case RelativeType::SelfPosition: return facing(anchors.self->Position());
        // A missing target adds no angles, and the request's own rotation stands alone.
        case RelativeType::Target: return anchors.target ? anchors.target->EulerAngles() : Vec3();
        case RelativeType::TargetPosition: return anchors.target ? facing(anchors.target->Position()) : Vec3();
        case RelativeType::WorldRelativePosition: return facing(anchors.point);
        default: return {};
    }
}

/// Fills in the rotation and the parent or followed node, and gives the position.
Vec3 ResolvePlacement(const EffectPlayInfo& request, const Anchors& anchors, EffectSetting& setting) {
    Vec3 position = request.Position;
    Vec3 angles = request.Rotation;
    // A mount drops the offset, so the effect sits at the node's local origin.
    const auto mountOn = [&](Ref<SceneObject> node) {
        setting.Parent = node;
        setting.UserLocalSpace = true;
        position = {};
    };

    // For a followed node nothing is resolved here: the position stays the request's bare offset
    // and the angles stay its own.
    if (request.Parent == ParentNodeType::SelfPosition) {
        setting.LockToPosition = anchors.self;
    } else if (request.Parent == ParentNodeType::TargetPosition) {
        setting.LockToPosition = anchors.target;
    } else {
        position = ResolvePosition(request, anchors);
        angles += BaseAngles(request.RotationRelativeType, position, anchors);
    }

    // Unlike a mount, the first two parents keep the position worked out above and leave
    // `UserLocalSpace` alone.
    if (request.Parent == ParentNodeType::Self) {
        setting.Parent = anchors.self;
    } else if (request.Parent == ParentNodeType::Target) {
        setting.Parent = anchors.target;
    } else if (request.Parent == ParentNodeType::FirePoints) {
        mountOn(anchors.self->GetComponent<SkillAble>()->skillFirePoints.at(request.iFirePointIndex));
    }

    // The index counts from 1, and 0 means no holder: 3 picks entry 2 of `traSkill1TipPos`. A
    // holder replaces the parent chosen above and drops the angles as well.
    if (request.iEffectHolderIndex > 0) {
        mountOn(anchors.self->GetComponent<BaseEntity>()->traSkill1TipPos.at(request.iEffectHolderIndex - 1));
        angles = {};
    }
    setting.Rotation = Euler(angles);
    return position;
}

std::string AddressOf(const std::string& name) {
    const auto& templates = ContentManager::Instance().dicPrefabShotp;
    // A name needs an entry in the table; a missing one is logged by name before the lookup is
    // tried.
    if (!templates.Contains(name)) Log::Error("特效是否已加入FXShotp.txt:" + name);
    return templates.At(name)->strPath;
}

}  // namespace

Shared<FXHandle> EffectManager::PlayEffect(const EffectPlayInfo& effectInfo, Ref<SceneObject> self,
                                           Ref<SceneObject> target, Vec3 relativePosition, bool unsync) {
    Shared<FXHandle> handle;
    Guard(kFailure, [&] {
        // `LockPosition` takes the bare offset of the request, not the position resolved below.
        Setting setting{.ScaleAdd = effectInfo.ScaleAdd,
                        .LockPosition = effectInfo.Position,
                        .IsCanTimeScale = effectInfo.IsCanTimeScale,
                        .SoundID = effectInfo.SoundID,
                        .EndDuration = effectInfo.EndDuration,
                        .UnSyncLoad = unsync,
                        .DontCompleteOnLevelClear = effectInfo.DontCompleteOnLevelClear};
        // This writes the parent, the followed node and the rotation into `setting`, so it must
        // come before that is moved away.
        const Vec3 position = ResolvePlacement(effectInfo, {self, target, relativePosition}, setting);
        // `handle` is set only once `Launch` has returned, so a request that breaks off inside
        // `Guard` leaves it null.
        handle = Launch(effectInfo.Name, position, effectInfo.Duration, std::move(setting));
    });
    return handle;
}

Shared<FXHandle> EffectManager::PlayEffect(const std::string& name, Vec3 position, float duration, Setting setting) {
    Shared<FXHandle> handle;
    Guard(kFailure, [&] { handle = Launch(name, position, duration, std::move(setting)); });
    return handle;
}

Shared<FXHandle> EffectManager::Launch(const std::string& name, Vec3 position, float duration, Setting setting) {
    const std::string address = AddressOf(name);
    const auto handle = MakeShared<FXHandle>(name, std::move(setting));
    // The callback holds a share of the handle, which keeps it alive until the object is made.
    const auto create = [handle, position](Ref<SceneObject> original) { handle->CreateObject(original, position); };
    // With `UnSyncLoad` the template comes back as a return value and the object is made on the
    // spot. Otherwise it is made when the loader runs the callback, so the steps below must not
    // rely on it.
    if (handle->setting.UnSyncLoad) {
        create(ResMgr::LoadAsset<SceneObject>(address));
    } else {
        ResMgr::LoadAssetSync<SceneObject>(address, create);
    }

    // The timer is set here whether or not the callback has made the object yet.
    handle->SetCompleteTimer(duration);
    AddToAllHandles(handle);
    return handle;
}

// The handle is not kept here, so the effect is left to its timer, or to a win or loss that comes
// first.
void EffectManager::CreateShouJi(Vec3 position, Ref<SceneObject> parent) {
    PlayEffect(kMeleeHitEffect, position, kMeleeHitTime, {.Parent = parent});
}

// Nothing is loaded here: `complete` runs at once, before the listeners are added.
void EffectManager::LoadFX(Action<> complete) {
    complete();
    SetListener();
}

void EffectManager::SetListener() {
    // Later calls return here, so the two listeners are added only once.
    if (std::exchange(isSetListener, true)) return;
    EventCenter::Addlistener(MyEventType::GameLost, &CompleteAllHandles);
    EventCenter::Addlistener(MyEventType::GameWin, &CompleteAllHandles);
}

void EffectManager::CompleteAllHandles() {
    // The loop walks a copy, so handles can leave `m_allHandles` while they complete. One that has
    // finished by the time its turn comes is skipped.
    for (const Shared<FXHandle>& handle : std::vector(m_allHandles)) {
        if (!handle->isComplete && !handle->setting.DontCompleteOnLevelClear) handle->Complete();
    }
}

void EffectManager::AddToAllHandles(Shared<FXHandle> handle) { m_allHandles.push_back(std::move(handle)); }

void EffectManager::RemoveToAllHandles(const Shared<FXHandle>& handle) { RemoveFirst(m_allHandles, handle); }

Vec3 EffectManager::GetPositionRelative(Vec3 position, Ref<SceneObject> relaTo, bool ignoreParentRotation) {
    return ignoreParentRotation ? relaTo->Position() + position : relaTo->TransformPoint(position);
}

}  // namespace game
