#pragma once

#include "foundation/singletons/base_singlton.h"

namespace game {

/// Brings the game up in two steps, which the loading scene calls, and saves when the player leaves.
class GameInit : public BaseSinglton<GameInit> {
public:
    /// Whether the tables can be used.
    static bool IsLoadConfigComplete() { return isLoadConfigComplete; }

    // Both steps block, and throw at the first thing that cannot be loaded.

    /// What the network and consent prompts need: the saved record, the outside services and the texts.
    void PreBuild();
    /// The tables and every manager. `callBack` follows the broadcast of `InitComplete`.
    void Build(Action<> callBack);

private:
    using BaseSinglton::Build;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Update() override;

    // `handler` names the notification, for the log.
    void OnLeave(const char* handler);
    void OnReturn(const char* handler);
    void EixtGame();
    void EnterGame();
    /// Queues the offline reward if the player has been away for long enough.
    Task AfterGameConfigLoaded();

    static inline bool isLoadConfigComplete = false;
    RESETS_STATIC_MEMBERS("GameInit", [] { isLoadConfigComplete = false; });
    float fPlayTime = 0;   ///< Scaled seconds since the last return.
    bool isEixt = false;   ///< A leave has been handled since the last return.
    bool isEnter = false;  ///< A return has been handled since the last leave.
};

}  // namespace game
