#pragma once

#include "playerdata/account/chapter.h"

namespace game {

/// Runs the main scene: its background and music, its pages, the popup queue, and the countdowns of the timed offers,
/// which it writes once a second for the screens to read.
class MainManager : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows a `lobby_page` in place of the last. The tab bar's `UpdateShow` is the way to switch.
    void ShowPage(int page);

    /// Only for the selected chapter. The first chapter's stands in until its pack has come.
    void ChangeBG(int chapter);
    void UpdateBgShow(Chapter chapter) { ChangeBG(chapter.chapterData.chapter); }
    void ChapterChangeBgm(Chapter chapter);

    // Whether a chest of the store is free. The store clears these when it is taken.
    bool IsFree_Box1() const { return m_IsFree_Box1; }
    void SetIsFree_Box1(bool value);
    bool IsFree_Box2() const { return m_IsFree_Box2; }
    void SetIsFree_Box2(bool value);

    /// Lights the chests' red dots by the keys that are held.
    void StoreBoxRedpoint();
    /// Lights the talents' red dot if a level can be bought.
    void RedPointListener(int /*unused*/);
    void TalentRedLevel(int level) { RedPointListener(level); }

    /// Nothing outside the lobby.
    static inline Ref<MainManager> instance;

    bool IsStoreUnlock = false;
    std::string CountDown_box1;
    std::string CountDown_box2;
    std::string CountDown_Activity7Days = kNoTimeLeft;
    std::string CountDown_War = kNoTimeLeft;
    std::string CountDown_DiamsGift = kNoTimeLeft;

private:
    static constexpr const char* kNoTimeLeft = "00:00:00";
    static constexpr float kTickSeconds = 1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Task OfferResume();
    void UnlockEvent(std::string key);
    void UserPropChange(std::string code);

    void TickBattlePass(std::int64_t now);
    void TickSevenDays(std::int64_t now);
    void TickFreeBoxes(std::int64_t now);
    void TickLevelGift();

    std::vector<Ref<SceneObject>> objPage;
    int oldIndex = 0;  ///< The page that is shown; 0 before the first.
    Ref<SceneObject> transformBG;
    Ref<SceneObject> objMainSceneBG;
    int iBgNO = -1;  ///< The chapter whose background is shown.
    int musicId = -1;
    bool m_IsFree_Box1 = false;
    bool m_IsFree_Box2 = false;
    float _time = kTickSeconds;  ///< So that the first frame ticks.
};

}  // namespace game
