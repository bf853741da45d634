// The helpers of tools.h that deal with entities and level objects.

#include "actors/enemies/base_boss_entity.h"
#include "combat/entity/base_entity.h"
#include "combat/entity/base_info.h"
#include "combat/queries/detection_range_tools.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/types/play_animator_type.h"
#include "foundation/util/tools.h"

namespace game::Tools {

Ref<BaseEntity> GetBaseEntityDis(Ref<SceneObject> target, const std::vector<Ref<BaseEntity>>& baseEntitys,
                                 float value) {
    Ref<BaseEntity> nearest;
    // Starting at the limit lets one comparison serve both for range and for nearest. It is
    // strict, so an entity exactly at `value` is left out, and of two equally near the earlier in
    // the list wins.
    float nearestDistance = value;
    for (const Ref<BaseEntity>& entity : baseEntitys) {
        // Empty entries are skipped. Hp is looked at only for a BaseBossEntity; an entity of
        // another kind counts whatever its Hp.
        if (!entity || (entity.As<BaseBossEntity>() && entity->baseInfo->Hp() <= 0)) continue;
        const float distance = Distance(target->Position(), entity->Object()->Position());
        if (distance < nearestDistance) {
            nearest = entity;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<Ref<BaseEntity>> LookSight(Vec3 centre, float Range, const std::vector<std::string>& tag) {
    return DetectionRangeTools::GetInRangeEntity(centre, Range, nullptr, tag, {});
}

Ref<BaseEntity> FindEntity(Ref<SceneObject> target, const std::type_info& wanted) {
    // `wanted` serves the error message alone. An entity of another type is still returned here,
    // and FindEntityComp then turns it into nothing.
    if (const Ref<BaseEntity> entity = target->GetComponentInParent<BaseEntity>()) return entity;
    throw Error(Format("查找目标对象实体失败，目标{0}中没有目标实体组件{1}并且没有父节点", target->Root()->Name(),
                       ClassName(wanted)));
}

float GetLengthByName(std::string_view name, Ref<Animator> animator) { return animator->ClipLength(name); }

// Relies on clips being named exactly like the enum's entries.
float GetLengthByName(PlayAnimatorType type, Ref<Animator> animator) {
    return GetLengthByName(EnumName(type), animator);
}

void SetAirWall(Ref<SceneObject> target, float width) {
    constexpr int kFlowMaterial = 1;
    constexpr float kTilesPerUnit = 3;
    // Works on the renderer's own material, since the tiling set below depends on this one wall's
    // width.
    const Shared<Material> flow =
        target->At<MeshRenderer>("FX_kongqiqiang/qiangti1/qiangti")->OwnMaterial(kFlowMaterial);
    target->SetLocalScale({1, 1, width});
    // Tiling grows with the wall so that the pattern keeps its size instead of stretching: a width
    // of 4 gives 12 repeats.
    flow->SetTextureScale("_Flow", {kTilesPerUnit * width, 1});
    target->SetTag("Obstacle");
}

}  // namespace game::Tools
