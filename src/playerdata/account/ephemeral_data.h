#pragma once

#include "playerdata/account/chapter.h"

namespace game {

class UserPersisten;

/// The account's unsaved state: what is selected in the lobby, and the timer that brings stamina back.
class EphemeralData : public SharedObject {
public:
    static constexpr const char* MPRecoverTimer = "MPRecoverTimer";
    static constexpr int kSecondsPerMp = 600;

    void InitData();

    /// Adds the stamina that has come back since the last point, and schedules the next.
    void MpCalculate();
    /// Starts the timer for the next point, unless stamina is full or the timer runs.
    void MpRecover(int mp);

    /// The experience that it takes to leave the account's level.
    int WantXp() const;
    /// The levels passed at a difficulty from 1 to 3.
    static int GetPassMaxLevel(const Shared<ChapterDataSava>& chapter, int diff);

    Chapter selectionChapter;
    int selectionChapterDiff = 1;  ///< 1 normal, 2 difficult, 3 nightmare.
    Shared<UserPersisten> saveData;
    bool isStartMainScene = true;  ///< The lobby has not been shown yet.
    bool isAddMpRecover = false;   ///< The timer is running.
};

}  // namespace game
