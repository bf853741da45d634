#pragma once

#include "foundation/prelude.h"

namespace game {

class LevelManager;
class TaskInfo;
class XPInfo;

/// The hero's health and revives during a run. Every setter stores the whole record.
class LevelPlayerInfo : public SharedObject {
public:
    static constexpr const char* kSaveKey = "Level_PlayerInfo";
    static constexpr int kFreeRevives = 3;
    static constexpr int kDiamondRevives = 3;
    static constexpr int kVideoRevives = 1;

    void Describe(Fields& fields);

    /// The stored record, or this one if there is none.
    Shared<LevelPlayerInfo> GetData();
    void SetData();

    float HP() const { return hp; }
    void SetHP(float value) { Store(hp, value); }
    float MaxHP() const { return fMaxHP; }
    void SetMaxHP(float value) { Store(fMaxHP, value); }
    int Resurgence() const { return resurgence; }
    void SetResurgence(int value) { Store(resurgence, value); }
    int DiaResurgence() const { return diaResurgence; }
    void SetDiaResurgence(int value) { Store(diaResurgence, value); }
    int VideoResurgence() const { return videoResurgence; }
    void SetVideoResurgence(int value) { Store(videoResurgence, value); }

private:
    template <class T>
    void Store(T& field, T value) {
        field = value;
        SetData();
    }

    float hp = 0;
    int resurgence = kFreeRevives;
    int diaResurgence = kDiamondRevives;  ///< Not in the stored text: it starts afresh with the process.
    int videoResurgence = kVideoRevives;
    float fMaxHP = 0;
};

/// What a run carries from one level to the next, and the flags of the once-only tasks.
class LevelPersistenData {
public:
    /// A fresh run for the levels 0 and 1, and otherwise what the level before has stored.
    static Shared<LevelPersistenData> ForLevel(int level);

    void Describe(Fields& fields);
    /// Stores both of its records.
    void SetData() const;

    static bool GetLevelTaskState(const TaskInfo& taskInfo, const LevelManager& level);
    static void SetLevelTaskState(const TaskInfo& taskInfo, const LevelManager& level);

    Shared<XPInfo> xpInfo;
    Shared<LevelPlayerInfo> playerInfo;
};

}  // namespace game
