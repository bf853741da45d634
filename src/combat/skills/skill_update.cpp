/*
 * Runs a piece of work on each logic tick of its cast from Start until Stop, and offers a way to
 * hold a blow back while the level is paused.
 */
#include "combat/skills/skill_update.h"

#include "foundation/tasks/coroutine_manager.h"
#include "foundation/update/update_manager.h"
#include "level/control/game_manager.h"

namespace game {

void SkillUpdate::Start() {
    running = true;
    ctx->AddUpdate(this);
    ctx->onStop += {SharedFrom(this), &SkillUpdate::Stop};
}

void SkillUpdate::Stop() {
    if (!std::exchange(running, false)) return;
    const Ticker self = this;
    UpdateManager::UnRegistLogic(self);
    RemoveFirst(ctx->UpdateActions, self);
    OnStopped();
}

void SkillUpdate::IUpdate() {
    if (running) Tick();
}

bool IsLevelPaused() {
    const Ref<GameManager> level = GameManager::Instance();
    return level && level->IsThisPausing();
}

void OutsidePause(Action<> blow) {
    if (!IsLevelPaused()) return blow();
    // A level that goes away counts as not paused, so its end releases the blow too.
    CoroutineManager::WaitForCheckFun([] { return !IsLevelPaused(); }, std::move(blow));
}

}  // namespace game
