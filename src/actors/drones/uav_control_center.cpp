/*
 * Ties a group of drones to the boss on the same object. Awake hooks the boss's two events: its
 * init revives the drones, and its death stops them and then plays their fall. The other methods
 * hand one order to every drone in the list, in list order. `RecordWorldLocation` has to run
 * before the first move, since the indices point into what it stored.
 */
#include "actors/drones/uav_control_center.h"

#include "actors/drones/uav_entity.h"
#include "actors/enemies/base_boss_entity.h"
#include "combat/movement/line_interpolation_move_able.h"
#include "combat/skills/skill_context.h"

namespace game {

REGISTER_COMPONENT(UAVControlCenter);

void UAVControlCenter::Describe(Fields& fields) { fields("uavEntitys", uavEntitys); }

void UAVControlCenter::Awake() {
    GetComponent<BaseBossEntity>()->onInit += {this, &UAVControlCenter::OnBossInit};
    ListenForDeath();
}

// The boss empties `onDeathAction` as it raises it, so this has to be hooked again at every init.
// Removing first keeps a single entry when no death came between, as with Awake followed by the
// first init.
void UAVControlCenter::ListenForDeath() {
    Event<>& death = GetComponent<BaseBossEntity>()->onDeathAction;
    death -= {this, &UAVControlCenter::OnBossDeath};
    death += {this, &UAVControlCenter::OnBossDeath};
}

void UAVControlCenter::OnBossInit() {
    ListenForDeath();
    for (const Ref<UAVEntity>& drone : uavEntitys) drone->Revive();
}

void UAVControlCenter::OnBossDeath() {
    for (const Ref<UAVEntity>& drone : uavEntitys) {
        drone->StopAll();  // The end of a flight or a cast would set it upright again.
        drone->OnDeath();
    }
}

void UAVControlCenter::RecordWorldLocation() {
    for (const Ref<UAVEntity>& drone : uavEntitys) drone->RecordWorldLocation();
}

void UAVControlCenter::TransfromToWorldLocation(int index, float moveSpeed, PlayAnimatorType moveType) {
    for (const Ref<UAVEntity>& drone : uavEntitys) {
        // Set before the two calls, because the move plays `moveAnimation` and the turn reads the
        // speed.
        drone->lineInterpolationMoveAble->speed = moveSpeed;
        drone->moveAnimation = moveType;
        drone->MoveToWorldLocation(index);
        drone->RotationToWorldLocation(index);
    }
}

void UAVControlCenter::UseSkill(int index, Shared<SkillContext> ctx) {
    for (const Ref<UAVEntity>& drone : uavEntitys) {
        // The attack is copied at each order, so a change in the caster's attack reaches the
        // drones with their next cast.
        drone->baseInfo->SetAtk(ctx->self->baseInfo->Atk());
        drone->UseSkill(index, ctx->target);
    }
}

void UAVControlCenter::StopAll() {
    for (const Ref<UAVEntity>& drone : uavEntitys) drone->StopMoveAndRota();
}

}  // namespace game
