/*
 * Drives the chapter selection window through taps and reads back its texts and buttons, with
 * progress written straight into the account beforehand. A choice in the window is provisional:
 * the confirm button alone stores it and raises the change event that the fixture counts. The last
 * two tests cover the unlock popup and a start item built from its own template.
 */
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "level/chapters/level_item.h"
#include "level/level_fixture.h"
#include "playerdata/cells/settle_accounts_item.h"

namespace game::testing {
namespace {

class ChapterWindowTest : public LevelFixture {
protected:
    void SetUp() override {
        Boot();
        EventCenter::Addlistener(MyEventType::SelectionChapterChange,
                                 Action<Chapter>(this, [this](Chapter) { ++changes; }));
    }

    void Open() { Do("open ChapterUIWindow\nwait 0.5"); }
    bool Shows(const std::string& text) { return HasText(Do("look").Get("texts").Dump(), text); }
    // A choice that may not be confirmed has no confirm button in the listing, so its absence is
    // the test.
    bool CanConfirm() { return HasText(Do("look").Get("buttons").Dump(), "/selectionBtn"); }

    int changes = 0;
};

TEST_F(ChapterWindowTest, EachDifficultyOpensWhenTheOneBeforeIsPassed) {
    Progress(1).passLevel = 20;
    // One level short of 20 on Difficult, which keeps Nightmare closed, while the 20 passed on
    // Normal open Difficult.
    Progress(1).passLevelDifficulty = 19;
    Open();
    EXPECT_TRUE(Shows("20/20"));
    EXPECT_FALSE(Scenes::FindComponents<SettleAccountsItem>().empty()) << "the possible drops";

    Do("tap Nightmare");
    EXPECT_TRUE(Shows("0/20"));
    EXPECT_FALSE(CanConfirm());

    Do("tap Difficult");
    EXPECT_TRUE(Shows("19/20"));
    Do("tap Down/selectionBtn\nwait 0.5");
    EXPECT_EQ(Ephemeral().selectionChapterDiff, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(IsOpen("ChapterUIWindow"));
}

TEST_F(ChapterWindowTest, OnlyAConfirmedChoiceReachesTheLobby) {
    // A true isLock marks a chapter as opened: chapter 2 can be confirmed below, while chapter 3,
    // left as it is, cannot.
    Progress(2).isLock = true;
    Open();
    Do("tap Chapter3/lock");
    EXPECT_FALSE(CanConfirm());
    // Closing the window discards the choice, so no event is raised and the old chapter shows on
    // reopening.
    Do("tap Chapter2/pass\ntap CloseButton\nwait 0.5");
    EXPECT_EQ(changes, 0);

    Open();
    EXPECT_TRUE(Shows("Old Town · Normal"));
    Do("tap Chapter2/pass\ntap Down/selectionBtn");
    EXPECT_EQ(Ephemeral().selectionChapter.chapterData.chapter, 2);
}

TEST_F(ChapterWindowTest, ItOpensAtTheSelectedChapterAndMarksThoseNotInPlay) {
    // Chapter 8 is opened by its own flag but lies beyond this maximum, so it is shown as coming
    // soon and cannot be confirmed.
    Account().levelData->maxChapter = 7;
    Progress(8).isLock = true;
    Ephemeral().selectionChapter = Account().chapterDatas().at(7);
    Open();
    Do("tap Chapter8/lock");
    EXPECT_TRUE(Shows("Coming soon"));
    EXPECT_FALSE(CanConfirm());
}

TEST_F(ChapterWindowTest, TheUnlockPopupNamesItsChapter) {
    Do("open ChapterUnlockUIWindow\nwait 0.5");
    EXPECT_TRUE(Shows("The Docks"));
    Do("tap backBtn\nwait 0.5");
    EXPECT_FALSE(IsOpen("ChapterUnlockUIWindow"));
}

TEST_F(ChapterWindowTest, AStartItemSpendsStaminaAndPathDotsComeOneByOne) {
    // The repeat makes Dot0 to Dot2, which tipsList refers to by name. Dots and mask start hidden,
    // so whatever shows later was switched on by the components.
    Assets::Define("Item", R"(
components:
  LevelItem: {levelId: 2}
  LevelPathTips: {tipsList: ["@Dot0", "@Dot1", "@Dot2"]}
children:
  - {name: "Dot{i}", repeat: 3, active: false}
  - name: Content
    children: [{name: StartBtn, use: UI/Kit/MainButton}, {name: Text, use: UI/Kit/Body}, {name: LockMask, active: false}]
)");
    const Ref<SceneObject> item = Instantiate(Assets::Load<Template>("Item")->Root());
    item->GetComponent<LevelItem>()->Refresh();
    EXPECT_EQ(item->At<Text>("Content/Text")->GetText(), "Chapter 02");
    EXPECT_TRUE(item->At("Content/LockMask")->IsActive());

    // The dots appear in turn: after 5 frames the second is on and the third is not, and 20 more
    // frames bring the third.
    session->RunFrames(5);
    EXPECT_TRUE(item->At("Dot1")->IsActive());
    EXPECT_FALSE(item->At("Dot2")->IsActive());
    session->RunFrames(20);
    EXPECT_TRUE(item->At("Dot2")->IsActive());

    const int stamina = Account().UserMp();
    // Calls the handler directly rather than pressing the button. It takes 5 stamina and records
    // the item's levelId as the last chapter.
    item->At<Button>("Content/StartBtn")->onClick();
    EXPECT_EQ(Account().UserMp(), stamina - 5);
    EXPECT_EQ(LevelManager::last_chapter, 2);
}

}  // namespace
}  // namespace game::testing
