#pragma once

#include <string>
#include <vector>

#include "foundation/singletons/base_singlton.h"

namespace engine {
class DebugGui;
}

namespace game {

class GameManager;
class LogCapture;

/// The developer console and the switches that the rest of the game reads. A cheat whose number does not parse does
/// nothing.
class DebugPlayerLog : public BaseSinglton<DebugPlayerLog> {
public:
    static constexpr int kNoForcedLevel = -1;

    void Init() override;

    /// Whether the host's debug switch is on and the console is running. It makes no console while the switch is off.
    static bool IsActive();
    /// The level that the next start enters in place of the one asked for.
    int SetNextLevel() const;
    /// Kills every enemy of the running level.
    static void PassLevel();

    /// The host's debug switch.
    static inline bool Able = true;
    RESETS_STATIC_MEMBERS("DebugPlayerLog", [] { Able = true; });
    bool NetworkTime = true;  ///< Calendar time is fetched from the network.
    bool NoAds = false;       ///< Rewarded videos are simulated.
    std::string m_setNextLevel = "-1";

private:
    // In units of a canvas that is 720 wide
    static constexpr float iFontSize = 25;
    static constexpr float bigSpace = 12;
    static constexpr float minSpace = 6;
    static constexpr float kRowHeight = 50;
    static constexpr float kAreaHeight = 1499;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnGUI(DebugGui& gui);
    static Vec2 CollapsedAt(const DebugGui& gui);
    void DrawStatusRow(DebugGui& gui);
    void DrawTabs(DebugGui& gui);
    void DrawLogTab(DebugGui& gui, bool showErrors);

    // debug_player_log_data.cpp
    void DrawDataTab(DebugGui& gui);
    void DrawAccountCheats(DebugGui& gui);
    void DrawEquipmentCheats(DebugGui& gui);
    void DrawSaveAndSwitches(DebugGui& gui);
    static void DrawDisplaySettings(DebugGui& gui);

    // debug_player_log_playing.cpp
    void DrawPlayingTab(DebugGui& gui);
    void DrawHeroCheats(DebugGui& gui, GameManager& level);
    void DrawLevelCheats(DebugGui& gui, GameManager& level);

    std::vector<std::string> tabList;
    int activeTabIndex = 0;
    bool show = false;
    bool m_initGUIOped = false;
    bool m_readToClearAllData = false;  ///< The next press wipes the save.

    // What the fields hold
    std::string m_inputText = "1000";
    std::string equipQuality = "1";
    std::string equipJurisdiction = "1";
    std::string m_addBuffName;
    std::string m_addBossName;
    std::string m_filterLog;

    Shared<LogCapture> capture;
    int logListener = 0;

    float fpsByDeltatime = 1.5f;  ///< Seconds over which the frame rate is measured.
    float passedTime = 0;
    int frameCount = 0;
    float realtimeFPS = 0;
};

}  // namespace game
