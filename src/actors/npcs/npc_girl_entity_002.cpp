/*
 * Drives a merchant through task events and behaviour cues. Setup builds a state machine that
 * rests in the stand state and, for a placed merchant, subscribes to the task manager. A matching
 * cue changes her state, and the introduction cue also advances the task and opens the shop
 * window. A task event that carries her hide condition destroys her object.
 */
#include "actors/npcs/npc_girl_entity_002.h"

#include "actors/npcs/introduce_state.h"
#include "actors/npcs/npc_stand_state.h"
#include "level/merchant/npc_shop_dialog.h"
#include "level/tasks/creat_info.h"
#include "level/tasks/task_info.h"
#include "level/tasks/task_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(NpcGirlEntity002);

namespace {

constexpr int kIntroduce = 1;  ///< The behaviour that opens the shop.

}  // namespace

void NpcGirlEntity002::Describe(Fields& fields) {
    BaseNpcEntity::Describe(fields);
    fields("ShowUI", ShowUI);
}

void NpcGirlEntity002::InitFsmManager() {
    // The machine has to be stored first, because NpcFsmManager() and the registrations below read
    // it back from fsmManager.
    SetNpcFsmManager(MakeShared<Machine>());
    *NpcFsmManager()->Context() = {this, animator};
    fsmManager->Region<NpcStandState>(NpcState::StandState, Object());
    fsmManager->Region<IntroduceState>(NpcState::IntroduceState, Object());
    fsmManager->SetDefaultState(NpcState::StandState, {Ref(this)});
    // TaskListener reads m_creat without a check, so it may only be subscribed when there is a
    // placement.
    if (!m_creat) return;
    TaskManager::Instance().getEvent += {this, &NpcGirlEntity002::TaskListener};
    TaskManager::Instance().finishEvent += {this, &NpcGirlEntity002::TaskListener};
}

void NpcGirlEntity002::OnDestroy() {
    if (const Ref<TaskManager> tasks = TaskManager::Existing()) {
        tasks->getEvent -= {this, &NpcGirlEntity002::TaskListener};
        tasks->finishEvent -= {this, &NpcGirlEntity002::TaskListener};
    }
    BaseNpcEntity::OnDestroy();
}

void NpcGirlEntity002::TaskListener(const TaskEventArgs& e) {
    if (e.taskID != m_creat->hideConditionId) return;
    TaskManager::Instance().getEvent -= {this, &NpcGirlEntity002::TaskListener};
    Object()->Destroy();
}

void NpcGirlEntity002::BehaviorTaskListener(int id) {
    if (m_creat->executeBehaviors.empty()) return;
    BaseNpcEntity::BehaviorTaskListener(id);
    // With task 12 and id 1 the cue is "12_1", so the same behaviour id under another task doesn't
    // match.
    const std::string cue = Format("{0}_{1}", TaskManager::Instance().presentTask->taskID, id);
    const auto isCue = [&](const ExecuteBehaviors& behavior) { return behavior.executeId == cue; };
    if (std::ranges::none_of(m_creat->executeBehaviors, isCue)) return;

    if (id != kIntroduce) {
        ChangeState(NpcState::StandState, {Ref(this)});
        return;
    }
    Log::Info("开始介绍动作，打开商店界面");
    ChangeState(NpcState::IntroduceState, {Ref(this)});
    TaskManager::Instance().TaskNext(TaskConditionInfo::GetTaskID(TaskType::Behavior, kIntroduce), 1);
    OpenShop();
}

void NpcGirlEntity002::OpenShop() {
    const auto open = [this](NpcShopDialog::Type type) {
        UIManager::OpenUIWindow("NpcShopUIWindow", nullptr, true, {type, Object()});
    };
    switch (ShowUI) {
        case UIType::Diner: return open(NpcShopDialog::Type::Diner);
        case UIType::ArmDealer: return open(NpcShopDialog::Type::ArmDealer);
        case UIType::Doctor: return open(NpcShopDialog::Type::Doctor);
        // The introduction has played and the task has advanced by now; only the window is left
        // out.
        case UIType::None: return;
    }
}

}  // namespace game
