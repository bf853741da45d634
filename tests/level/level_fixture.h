/*
 * Gives level tests short access to the singletons behind a running level and carries them from
 * one level to the next. The accessors dereference what the singletons hold at once, so a test
 * starts a level first and reads through them afterwards.
 */
#pragma once

#include "actors/hero/player_entity.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/loading/level_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "support/game_fixture.h"

namespace game::testing {

/// The whole game, with short ways to the level that is being played.
class LevelFixture : public GameFixture {
protected:
    static LevelManager& Levels() { return LevelManager::Instance(); }
    static LevelDataManager& Data() { return LevelDataManager::Instance(); }
    static GameManager& Level() { return *GameManager::Instance(); }
    static PlayerInfo& Hero() { return *Level().playerEntity->playerInfo; }
    static LevelPlayerInfo& RunRecord() { return *Data().levelPersisten->playerInfo; }
    // Chapters count from 1 and the list from 0, so chapter 1 is entry 0; `at` throws outside the
    // list.
    static ChapterDataSava& Progress(int chapter) { return *Account().chapterDatas().at(chapter - 1).chapterDataSava; }

    /// Runs until the present level, if any, has given way to another.
    void AwaitNextLevel() {
        // The Ref turns false when its object is destroyed, so the old manager has to be gone
        // before a new one counts.
        const Ref<GameManager> before = GameManager::Instance();
        if (!session->RunUntil([before] { return !before && GameManager::Instance(); }, 10)) throw Error("no level");
        session->RunFrames(2);
    }

    void WinAndGoOn() {
        EventCenter::Broadcast(MyEventType::GameWin);
        AwaitNextLevel();
    }

    // The quotes make the whole name match, not a part of a longer one.
    bool IsOpen(const std::string& window) { return HasText(State().Get("windows").Dump(), '"' + window + '"'); }
};

}  // namespace game::testing
