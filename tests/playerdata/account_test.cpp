/*
 * Checks the account's stored record and the rules around it: starting values, levels, currencies,
 * stamina, chapters, settings and the pause. A test writes a record or takes the empty one,
 * changes it through the account, and reads back the saved text, the events it listened to or the
 * windows that were noted. Listeners have to be added before the change they should hear. No lobby
 * runs, so time passes only when a test advances the calendar or runs frames.
 */
#include "engine/audio/audio_source.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "level/loading/loading_manager.h"
#include "playerdata/account/user_data_info_config.h"
#include "playerdata/account_fixture.h"
#include "playerdata/settings/game_settings_mangaer.h"
#include "shop/battle_pass/war_makes_data.h"

namespace game {

// The fixture's templates name this component by text, so it must be registered. That is done here
// and not in the header, which more than one source file includes.
REGISTER_COMPONENT(NotedWindow);

namespace {

// The tests count on the calendar starting here: records are dated back from it, and a new
// account's Regtime is compared with it.
constexpr std::int64_t kNow = 1'800'000'000;

class Accounts : public AccountFixture {
protected:
    static int XpAt(int level) { return ContentHelp::FindDicUserDataInfoConfig(level)->nextXp; }

    // The doubled braces come out of Format as single ones. For 25 points and 1500 seconds the
    // record is {"UserMp":"25","LastTime":"1799998500"}.
    static void UseStamina(int mp, std::int64_t secondsSinceLastPoint) {
        UseRecord(Format(R"({{"UserMp":"{0}","LastTime":"{1}"}})", mp, kNow - secondsSinceLastPoint));
    }

    /// Lets calendar time pass with the timers running.
    void Pass(double seconds) {
        // All but the last second is a jump of the calendar; that last one is run in frames so
        // that the timers get to see the new time. Pass(298) is thus a jump of 297 and a run of 1,
        // and Pass(1) does not jump at all.
        TimeStampTimerManager::Instance().bOnlineChecking = false;
        Calendar::Advance(seconds - 1);
        RunSeconds(1);
    }
};

TEST_F(Accounts, ANewAccountStoresItsStartingValues) {
    // The account loads on this first request, so it comes before the saved entries are read.
    EXPECT_EQ(Account().UserDiamond(), 0);
    EXPECT_EQ(Saved("UserLevel"), "1");
    EXPECT_EQ(Saved("UserMoney"), "300");
    EXPECT_EQ(Saved("UserMp"), "30");
    EXPECT_EQ(Saved("Regtime"), ToText(kNow + 8 * 3600));
    EXPECT_THAT(TakeOpenings(), IsEmpty());
}

TEST_F(Accounts, ARecordWrittenByHandLoadsAndKeepsItsUnknownKeys) {
    // Numbers are stored as text, and the money is beyond 32 bits on purpose. The chapter and prop
    // entries are JSON inside JSON, hence the escaped quotes.
    UseRecord(R"({"Later":"x","UserLevel":"7","UserXP":"12","UserMoney":"5000000000","UserDiamond":"1","UserGem":"2",
        "UserCultivation":"3","UserTalentEnergy":"4","UserAwakenStone":"5","UserMp":"44","Regtime":"99",
        "GuideID.StartGame":"1","Chapter_0_Level_Data":"{\"isLock\":true,\"isPass\":true,\"passLevel\":20}",
        "Chapter_1_Level_Data":"{\"isLock\":true}","Chapter_77_Level_Data":"{}",
        "propInfos_Data":"{\"propInfos\":[{\"propType\":\"BaoXiang1\",\"Number\":2,\"grade\":3}]}"})");
    UserPersisten& account = Account();
    account.LoadLevleData();
    EXPECT_THAT(
        (std::vector<std::int64_t>{account.UserLevel(), account.UserXP(), account.UserMoney(), account.UserDiamond(),
                                   account.UserGem(), account.UserCultivation(), account.UserTalentEnergy(),
                                   account.UserAwakenStone(), account.UserMp(), account.Regtime()}),
        ElementsAre(7, 12, 5'000'000'000, 1, 2, 3, 4, 5, 44, 99));
    EXPECT_EQ(Props().GetInfo("BaoXiang1", 3)->Number, 2);
    // Record keys count chapters from 0 and chapter numbers from 1, so the open entry Chapter_1 is
    // selected as chapter 2.
    EXPECT_EQ(Ephemeral().selectionChapter.chapterData.chapter, 2);
    EXPECT_EQ(account.GetPassAllLevelNum(), 21);
    EXPECT_EQ(Saved("Later"), "x");
}

TEST_F(Accounts, SeveralLevelsOpenTheWindowOnceAndInTheLobbyALittleLater) {
    UserDataManager::Instance();
    const auto levels = Listen<int>(MyEventType::UserLevel);
    LoadingManager::Instance().curScene = SceneType::MainScene;
    // From level 1 this pays for two levels and leaves 5 over. The event comes once per level,
    // with 2 and then 3, while the window opens once and is given the number of levels gained.
    Account().SetUserXP(XpAt(1) + XpAt(2) + 5);
    EXPECT_THAT(*levels, ElementsAre(2, 3));
    EXPECT_EQ(Saved("UserXP"), "5");
    EXPECT_THAT(TakeOpenings(), IsEmpty());
    RunSeconds(0.3f);
    EXPECT_THAT(TakeOpenings(), ElementsAre("UserXpLevelAwardWindow 2"));

    LoadingManager::Instance().curScene = SceneType::GameScene;
    // The saved level stops at 200 although XP for three more levels arrives, and the window is
    // still told 3. Outside the lobby it opens without the delay.
    Account().SetUserLevel(250);
    Account().SetUserXP(3 * XpAt(200));
    EXPECT_EQ(Saved("UserLevel"), "200");
    EXPECT_THAT(TakeOpenings(), ElementsAre("UserXpLevelAwardWindow 3"));
}

TEST_F(Accounts, AShortfallTakesNothingAndOffersAPurchaseOrATip) {
    const auto tips = Listen<std::string>(MyEventType::ShowGameTips);
    UserPersisten& account = Account();
    // The silent round must add nothing to the lists below, which hold exactly one round's worth:
    // three purchase windows and four tips. Each call has to return false for the next one in the
    // chain to run at all.
    for (const bool show : {false, true}) {
        EXPECT_FALSE(account.UseDiamond(1, UseDiamondTo::UnKnow, show) || account.UseMP(31, show) ||
                     account.UseMoney(500, UseMoneyTo::UnKnow, show) ||
                     account.UseGem(1, UseGemFrom::AdvancedEquip, show) || account.UseCultivation(1, show) ||
                     account.UseTalentEnergy(1, show) || account.UseAwakenStone(1, show));
    }
    // 500 asked of 300 leaves 200 missing, which the gold window is given as its second value.
    EXPECT_THAT(TakeOpenings(), ElementsAre("BuyDiamUIWindow", "BuyPowerUIWindow", "BuyGoldsUIWindow 1 200"));
    EXPECT_EQ(NotedWindow::lastValues.Get<std::int64_t>(1), 200);
    EXPECT_THAT(*tips, ElementsAre(Localised(528), Localised(9015), Localised(10346), Localised(10345)));
    // The exact balance may be spent, down to 0.
    EXPECT_TRUE(account.UseMoney(300, UseMoneyTo::UnKnow, true));
    EXPECT_EQ(Saved("UserMoney"), "0");
}

TEST_F(Accounts, OnlyBoughtDiamondsCountAsARecharge) {
    const auto bought = Listen<int>(MyEventType::RechargeDiamonds);
    const auto spent = Listen<int>(MyEventType::UseDiamonds);
    Account().AddDiamond(60, DiamondFrom::Store_1);
    Account().AddDiamond(7, DiamondFrom::GameOver);
    EXPECT_TRUE(Account().UseDiamond(20, UseDiamondTo::BuyPower, true));
    EXPECT_THAT(*bought, ElementsAre(60));
    EXPECT_THAT(*spent, ElementsAre(20));
    // 60 + 7 - 20 = 47: the gift joins the balance even though no recharge was announced for it.
    EXPECT_EQ(Saved("UserDiamond"), "47");
}

TEST_F(Accounts, OnlyStaminaThatIsSpentCountsForTheBattlePass) {
    // UseMP takes one point and is counted; setting the value to 50 directly is not.
    UseStamina(20, 0);
    Account().UseMP(1, false);
    Account().SetUserMp(50);
    EXPECT_EQ(Account().makesData->WarMp(), 1);
}

TEST_F(Accounts, StaminaComesBackWhileClosedAndCarriesThePartOfAPeriodOver) {
    // A point takes 600 seconds. The 1500 seconds away give two points, 25 to 27, and the 300 left
    // over stay in LastTime as progress towards the next.
    UseStamina(25, 25 * 60);
    EXPECT_EQ(Account().UserMp(), 27);
    EXPECT_EQ(Account().LastTime(), kNow - 300);
    // 300 + 298 = 598 seconds is just short of a point; the next 4 bring it to 602.
    Pass(298);
    EXPECT_EQ(Account().UserMp(), 27);
    Pass(4);
    EXPECT_EQ(Account().UserMp(), 28);
    Pass(600);
    EXPECT_EQ(Account().UserMp(), 29);

    // A day is worth 144 points, yet the value stops at the cap of 30, and at full there is no
    // recovery timer left.
    Calendar::Advance(86400);
    RunFrames();
    EventCenter::Broadcast(MyEventType::ApplicationContinue);
    EXPECT_EQ(Account().UserMp(), 30);
    EXPECT_FALSE(TimeStampTimerManager::Instance().GetTimer(EphemeralData::MPRecoverTimer));
}

TEST_F(Accounts, StaminaSpentAfterALongTimeAtFullRefillsOnceAndThePassRaisesTheCap) {
    // The time spent at full counts once: the first 5 points are back within a second. That uses
    // it up, so the second 5 stay missing.
    Account().UseMP(5, false);
    Pass(1);
    EXPECT_EQ(Account().UserMp(), 30);
    Account().UseMP(5, false);
    Pass(1);
    EXPECT_EQ(Account().UserMp(), 25);

    Account().makesData->additional = 1;
    // Six hours are 36 points, and 25 + 36 would be 61; the result shows the raised cap of 40.
    Pass(6 * 3600);
    EXPECT_EQ(Account().UserMp(), 40);
    EXPECT_EQ(UserDataTools::GetDataAddition(UserDataTools::DataAddType::LevelGold), 20);
}

TEST_F(Accounts, ChapterProgressIsSharedStoredAndOpensDifficulties) {
    Account().LoadLevleData();
    // A copy, but its chapterDataSava still points at the account's own data. That is why the
    // changes below reach the saved text once SetChapterData(0) stores them.
    const Chapter first = Account().GetLockMaxLevel();
    EXPECT_TRUE(UserDataTools::DiffIsUnlock(first, 1));
    EXPECT_FALSE(UserDataTools::DiffIsUnlock(first, 2) || UserDataTools::DiffIsUnlock(Account().chapterDatas()[1], 1));

    first.chapterDataSava->isPass = true;
    first.chapterDataSava->passLevel = first.chapterData.maxLevel;
    EXPECT_TRUE(UserDataTools::DiffIsUnlock(first, 2));
    EXPECT_FALSE(UserDataTools::DiffIsUnlock(first, 3));
    Account().SetChapterData(0);
    EXPECT_EQ(Saved("Chapter_0_Level_Data"),
              R"({"isLock":true,"isPass":true,"passLevel":20,"passLevelDifficulty":0,"passLevelNightmare":0})");

    Account().chapterDatas()[1].chapterDataSava->isLock = true;  // Not stored, and so gone with the next load.
    Account().LoadLevleData();
    EXPECT_EQ(Account().GetLockMaxLevel().chapterData.chapter, 10);
    EXPECT_EQ(Ephemeral().selectionChapter.chapterData.chapter, 1) << "the tutorial has not been passed";
}

TEST_F(Accounts, SettingsAreStoredAndTheMusicFollowsItsVolume) {
    AudioManager::Instance().PlayLongMusic(2001);
    const Shared<GameSettingData> settings = GameSettingsMangaer::Instance().SettingData();
    // The entry is there before any setting has been changed.
    EXPECT_TRUE(SaveDataManager::HasKey("GameSettingData"));
    settings->SetIsMusic(0.5f);
    settings->SetIsSound(0.25f);
    settings->SetIsVibrate(false);
    EXPECT_EQ(Saved("GameSettingData"), R"({"isVibrate":false,"isMusic":0.5,"isSound":0.25})");
    // The music was started before the change, so this shows that a source already playing follows
    // it. The volumes 0.5 and 0.25 are exact in binary, which lets them be compared directly.
    EXPECT_EQ(AudioManager::Instance().PlayingMusic().at(0)->Volume(), 0.5f);
}

TEST_F(Accounts, ThePauseIsBroadcastOnAChangeAndOnlyWhileAllowed) {
    const auto pauses = Listen<bool>(MyEventType::GamePause);
    GameSettingsMangaer& settings = GameSettingsMangaer::Instance();
    settings.SetPause(true);
    // Four calls give two events: this one repeats the current state, and the one made while
    // isMayPause is false leaves the pause as it was.
    settings.SetPause(true);
    settings.isMayPause = false;
    settings.SetPause(false);
    EXPECT_TRUE(settings.Pause());
    settings.isMayPause = true;
    settings.SetPause(false);
    EXPECT_THAT(*pauses, ElementsAre(true, false));
}

}  // namespace
}  // namespace game
