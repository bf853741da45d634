#pragma once

#include "foundation/collections/list_safety.h"
#include "foundation/singletons/base_singlton.h"
#include "foundation/update/update_able.h"

namespace game {

/// Runs the three update lists. A ticker is in a list at most once; joining and leaving count from the next run.
/// One that throws, or is destroyed, is taken off its list.
class UpdateManager : public BaseSinglton<UpdateManager> {
public:
    /// The logic step, in seconds of scaled time.
    static inline float LogicFrameTime = 0.02f;

    static void Regist(const Ticker& able) { RegistUpdate(able, UpdateType::Render); }
    static void UnRegist(const Ticker& able) { UnRegisUpdate(able, UpdateType::Render); }
    static void RegistLogic(const Ticker& able) { RegistUpdate(able, UpdateType::Logic); }
    static void UnRegistLogic(const Ticker& able) { UnRegisUpdate(able, UpdateType::Logic); }
    static void RegistFixed(const Ticker& able) { RegistUpdate(able, UpdateType::Fixed); }
    static void UnRegistFixed(const Ticker& able) { UnRegisUpdate(able, UpdateType::Fixed); }
    static void RegistUpdate(const Ticker& able, UpdateType type);
    static void UnRegisUpdate(const Ticker& able, UpdateType type);

    void Registr(const Ticker& able) { Join(m_list, able); }
    void UnRegister(const Ticker& able) { m_list.Remove(able); }
    void RegistrLogic(const Ticker& able) { Join(m_logicList, able); }
    void UnRegisterLogic(const Ticker& able) { m_logicList.Remove(able); }
    void RegistrFixed(const Ticker& able) { Join(m_fixedUpdateList, able); }
    void UnRegisterFixed(const Ticker& able) { m_fixedUpdateList.Remove(able); }

    void Build() override;

    /// How far the time since the last logic step has gone towards the next one, from 0 to 1.
    float StepFraction() const { return Clamp01(m_currentLogicFrameTime / LogicFrameTime); }

    /// Stops the render and logic lists, but not the physics list.
    bool isPause = false;

private:
    void Update() override;
    void FixedUpdate() override;

    static void Join(ListSafety<Ticker>& list, const Ticker& able);
    void Run(ListSafety<Ticker>& list);

    ListSafety<Ticker> m_list;
    ListSafety<Ticker> m_logicList;
    ListSafety<Ticker> m_fixedUpdateList;
    float m_currentLogicFrameTime = LogicFrameTime;  ///< Scaled time not yet spent in logic steps.
};

}  // namespace game
