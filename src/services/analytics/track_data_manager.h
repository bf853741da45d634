#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/calendar.h"
#include "foundation/prelude.h"
#include "foundation/types/ad_types.h"
#include "foundation/types/currency_sources.h"
#include "foundation/types/level_difficulty.h"
#include "shop/purchases/pay_manager.h"

namespace game {

class UserPersisten;

/// Turns what happens in the game into reports for the analytics and attribution services. It also ends the tutorial:
/// see `SetFirstEnterGameEvent`.
class TrackDataManager : public SharedObject {
public:
    NESTED_ENUM(TrackGamePlayState, Exit, Win, Lost, Pause, Resurgence, Complete, Enter, LevelStart);

    void Init();
    void Login() {}
    static void UploadLoadAssetsTimes(const std::string& /*label*/, int /*usetime*/) {}

    void AddMoney(std::int64_t count, MoneyFrom from);
    void UseMoney(std::int64_t count, UseMoneyTo to);
    void AddDiamond(int count, DiamondFrom from);
    void UseDiamond(int count, UseDiamondTo to);
    void OnAwardADPlayReslut(ADLocation location, ADResult result);
    /// The player has opened the game on that many days in a row, from 1 to 7.
    static void OpenDay(int day);

    /// Follows the tutorial level that is about to be entered: starts its first guide, marks it passed when it is won,
    /// and reports each step.
    static void SetFirstEnterGameEvent();

    // Unix seconds, on the device's clock
    static inline double StartGameTime = 0;
    static inline std::optional<double> StartLevelTime;  ///< Set while a chapter run lasts.

    // The level that was entered last
    static inline int CurLevel = 0;
    static inline int CurChapter = 0;
    static inline LevelDifficulty CurDifficulty = LevelDifficulty::Normal;
    RESETS_STATIC_MEMBERS("TrackDataManager", [] {
        StartGameTime = 0;
        StartLevelTime.reset();
        CurLevel = CurChapter = 0;
        CurDifficulty = LevelDifficulty::Normal;
    });

private:
    void ListenToLevels();
    void ListenToPurchases();
    void AfterGameConfigLoaded();
    void OnGameState(TrackGamePlayState state);
    void OnPayState(PayManager::PayState state, const std::string& productId);
    void CheckOpenDay();

    Shared<UserPersisten> m_saveData;
};

}  // namespace game
