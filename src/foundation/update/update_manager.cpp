/*
 * Drives the tickers of the render, logic and physics lists. The static functions pass a ticker to
 * the list of its type. Each frame runs the render list once and then as many logic steps as the
 * saved-up time pays for, while the physics list runs from `FixedUpdate`.
 */
#include "foundation/update/update_manager.h"

#include "foundation/update/tick_smoothing.h"

namespace game {

RESETS_STATIC_STATE("UpdateManager", [] { UpdateManager::LogicFrameTime = Time::kPhysicsStep; });

void UpdateManager::RegistUpdate(const Ticker& able, UpdateType type) {
    switch (type) {
        case UpdateType::Render: return Instance().Registr(able);
        case UpdateType::Logic: return Instance().RegistrLogic(able);
        case UpdateType::Fixed: return Instance().RegistrFixed(able);
    }
}

void UpdateManager::UnRegisUpdate(const Ticker& able, UpdateType type) {
    // Leaving must not create a manager; without one there is no list to leave.
    const Ref<UpdateManager> manager = Existing();
    if (!manager) return;
    switch (type) {
        case UpdateType::Render: return manager->UnRegister(able);
        case UpdateType::Logic: return manager->UnRegisterLogic(able);
        case UpdateType::Fixed: return manager->UnRegisterFixed(able);
    }
}

void UpdateManager::Build() { Object()->KeepAcrossScenes(); }

void UpdateManager::Update() {
    // Returning before the time is added means that a pause is not made up for by a burst of
    // steps.
    if (isPause) return;
    Run(m_list);
    m_currentLogicFrameTime += Time::Delta();
    // A frame of 0.05 s with steps of 0.02 s and nothing saved runs two steps and keeps 0.01 s,
    // which `StepFraction` gives as 0.5.
    while (m_currentLogicFrameTime >= LogicFrameTime) {
        m_currentLogicFrameTime -= LogicFrameTime;
        Run(m_logicList);
        // Recorded after every step, not every frame, so that the two places kept are one step
        // apart.
        TickSmoothing::Get().Record();
    }
}

void UpdateManager::FixedUpdate() { Run(m_fixedUpdateList); }

void UpdateManager::Join(ListSafety<Ticker>& list, const Ticker& able) {
    if (able && !Contains(list.List(), able)) list.Add(able);
}

void UpdateManager::Run(ListSafety<Ticker>& list) {
    for (const Ticker& ticker : list.TempList()) {
        if (!ticker) {
            list.Remove(ticker);
            continue;
        }
        IUpdateAble& able = *ticker;
        // Taken before the call, because the ticker may be destroyed in it and the message below
        // still needs its class.
        const std::type_info& type = typeid(able);
        try {
            able.IUpdate();
        } catch (const std::exception& error) {
            // Only the ticker that threw is dropped; the rest of the list still runs.
            list.Remove(ticker);
            const char* format = &list == &m_logicList ? "item:{0}, err:{1}" : "{0}: {1}";
            Log::Fault(Format(format, ClassName(type), error.what()));
        }
    }
}

}  // namespace game
