#pragma once

#include "actors/npcs/base_npc_entity.h"

namespace game {

class TaskEventArgs;

/// The merchant of a buff level. On her cue she introduces herself and opens her shop.
class NpcGirlEntity002 : public BaseNpcEntity {
public:
    NESTED_ENUM(UIType, None, Diner, ArmDealer, Doctor);

    void Describe(Fields& fields) override;
    void BehaviorTaskListener(int id) override;

    UIType ShowUI = UIType::None;

private:
    void InitFsmManager() override;
    void OnDestroy() override;

    void TaskListener(const TaskEventArgs& e);
    void OpenShop();
};

}  // namespace game
