/*
 * Shows one stand effect at a time on a marker and lends the marker a pooled bar for as long as it
 * is active. Init switches the effect and requests a bar, which TakeBar receives and sets up once
 * the pool delivers it. EffectHide and OnDestroy both give the bar back through ReturnBar, with
 * figureInfo telling whether one is held.
 */
#include "level/tasks/guide_effect_entity.h"

#include "combat/entity/base_info.h"
#include "foundation/pools/object_pool.h"
#include "foundation/types/object_type.h"
#include "level/control/game_manager.h"
#include "screens/battle/bars/object_info_item.h"

namespace game {

REGISTER_COMPONENT(GuideEffectEntity);

namespace {

constexpr float kBarScale = 0.8f;
/// Just outside the ring of dashes round a marker's spot, so that the bar of a hero standing in it never meets the
/// marker's own.
constexpr float kBarUnder = 7.5f;

std::string BarType() { return ToText(ObjectType::ObjectInfo); }

}  // namespace

void GuideEffectEntity::Describe(Fields& fields) {
    fields("standEffect", standEffect);
    fields("hideEffect", hideEffect);
}

void GuideEffectEntity::Awake() { baseInfo = GetComponent<BaseInfo>(); }

void GuideEffectEntity::Init(int i) {
    Object()->SetActive(true);
    standEffect.at(indexEffect)->SetActive(false);
    // Off before on, so that an effect left active still goes through a fresh activation.
    standEffect.at(i)->SetActive(false);
    standEffect.at(i)->SetActive(true);
    indexEffect = i;
    // A bar held from an earlier Init goes back first, or TakeBar would overwrite the only
    // reference to it here.
    ReturnBar();
    ObjectPool::Instance().AsyncGetObject(BarType(), BarType(), {this, &GuideEffectEntity::TakeBar});
}

void GuideEffectEntity::TakeBar(Ref<SceneObject> bar) {
    figureInfo = bar->GetComponent<ObjectInfoItem>();
    figureInfo->baseInfo = baseInfo;
    figureInfo->Show(1.f);
    bar->SetParent(GameManager::Instance()->canvas, false);
    bar->SetLocalRotation({});
    bar->SetLocalScale(Vec3(kBarScale));
    figureInfo->under = kBarUnder;
    // The marker may have been hidden while the request was under way; the bar then goes straight
    // back.
    if (!Object()->IsActive()) ReturnBar();
}

void GuideEffectEntity::EffectHide() {
    Object()->SetActive(false);
    standEffect.at(indexEffect)->SetActive(false);
    ReturnBar();
}

void GuideEffectEntity::ReturnBar() {
    // Emptying the field first makes a second call do nothing, as when OnDestroy follows
    // EffectHide.
    const Ref<ObjectInfoItem> bar = std::exchange(figureInfo, nullptr);
    const Ref<ObjectPool> pool = ObjectPool::Existing();
    if (!bar || !pool) return;
    bar->Hide();
    pool->SetObject(BarType(), bar->Object());
}

}  // namespace game
