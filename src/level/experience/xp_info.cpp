/*
 * Books the experience that the hero gains in a run and turns full bars into levels. SetXP works
 * out the result at once and shows it, but the record changes only in Apply, when the bar has
 * finished moving. Apply then raises the level, asks for the buff choice, saves the record and
 * tells the listeners. If the hero is dead at that moment, the choice waits in static state for
 * his revival.
 */
#include "level/experience/xp_info.h"

#include "actors/hero/player_entity.h"
#include "combat/effects/effect_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "foundation/tables/content_help.h"
#include "foundation/time/my_time_manager.h"
#include "level/control/game_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "screens/battle/floating_text/flow_info_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_ROW(GmaeXPLevelConfig);

namespace {

constexpr int kExperienceBarMessage = 4;
constexpr float kBarSeconds = 1.5f;
constexpr float kLevelUpTextDelay = 0.7f;
constexpr float kLevelUpEffectSeconds = 2;

Ref<PlayerEntity> Hero() {
    const Ref<GameManager> level = GameManager::Instance();
    return level ? level->playerEntity : nullptr;
}

// Runs once per gain, however many levels it brings. The sound needs no hero, but the glow and the
// text do.
void CelebrateLevelUp() {
    AudioManager::Instance().PlaySounds(sound::kLevelUp);
    const Ref<PlayerEntity> hero = Hero();
    if (!hero) return;
    EffectPlayInfo glow;
    glow.Name = "FX_BUFF_shengji";
    glow.Duration = kLevelUpEffectSeconds;
    glow.PositionRelativeType = RelativeType::SelfPosition;
    glow.Parent = ParentNodeType::SelfPosition;
    EffectManager::PlayEffect(glow, hero->Object());
    const auto announce = [hero] {
        FlowInfoManager::Instance().Flow(hero, Localised(text::kLevelUp), AttackInfoType::Defalut);
    };
    MyTimeManager::AddTimeTask(kLevelUpTextDelay, {hero, announce});
}

void OpenBuffChoice(int levelUpCount) { UIManager::OpenUIAsync("BuffUIWindow", {}, {levelUpCount}); }

}  // namespace

void GmaeXPLevelConfig::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    nextLevelXP = row.Int(1);
    xp = row.Int(2);
}

void XPInfo::Describe(Fields& fields) {
    fields("xpLevel", xpLevel);
    fields("xp", xp);
    fields("onLevelUp", onLevelUp);
}

// Recurses once for each level filled. Going from 50 to 250 with bars of 100 and then 200 gives a
// first fill of 0.5, one level, a remainder of 150 and a last fill of 0.75. Every bar must need
// more than 0, or the recursion would not use anything up.
int XPInfo::GetLevelUpCount(int currentLevel, int startXp, int currentXp, int& lestXp, float& startF, float& endF) {
    const int needed = ContentHelp::FindGmaeXPLevelConfig(currentLevel + 1)->nextLevelXP;
    startF = static_cast<float>(startXp) / static_cast<float>(needed);
    if (currentXp >= needed) {
        // Receives the first fill of the later bars, which is dropped so that `startF` keeps that
        // of the bar on show.
        float laterStart = 0;
        return 1 + GetLevelUpCount(currentLevel + 1, 0, currentXp - needed, lestXp, laterStart, endF);
    }
    endF = static_cast<float>(currentXp) / static_cast<float>(needed);
    lestXp = currentXp;
    return 0;
}

// Takes the new total towards the next level, not the gain alone.
void XPInfo::SetXP(int value) {
    if (value == xp) return;
    int remainder = 0;
    float startFill = 0;
    float endFill = 0;
    const int levelUps = GetLevelUpCount(xpLevel, xp, value, remainder, startFill, endFill);
    onLevelUp = levelUps > 0;
    if (onLevelUp) CelebrateLevelUp();
    // `xpLevel` is still the level before the gain here, and the number of levels gained goes
    // along with it.
    UIManager::OpenUIWindow("MessageWindow", nullptr, true,
                            {kExperienceBarMessage, startFill, endFill, xpLevel, levelUps});
    // Not bound to the level: the gain must be booked even if the next one has begun by then.
    MyTimeManager::AddTimeTask(kBarSeconds, [=, self = SharedFrom(this)] { self->Apply(levelUps, remainder); });
}

void XPInfo::Apply(int levelUps, int remainder) {
    xp = remainder;
    // The flag is cleared before SetData, so the record saved below does not carry it.
    if (std::exchange(onLevelUp, false)) {
        xpLevel += levelUps;
        ShowBuffDialog(levelUps);
    }
    // Saved before the broadcast, so that a listener who loads the record finds the new values.
    SetData();
    EventCenter::Broadcast(MyEventType::XpLevel);
}

void XPInfo::ShowBuffDialog(int levelUpCount) {
    const Ref<PlayerEntity> hero = Hero();
    if (!hero) return;
    if (!hero->isDeath) return OpenBuffChoice(levelUpCount);
    // Kept in a static member because the listener is a static function that gets no arguments.
    m_levelUpCount = levelUpCount;
    EventCenter::Addlistener(MyEventType::PlayerResurgence, &XPInfo::ShouBuffUI);
}

void XPInfo::ShouBuffUI() {
    // Removed first, so that a later revival does not open the same choice again.
    RemoveListener();
    OpenBuffChoice(m_levelUpCount);
}

void XPInfo::RemoveListener() { EventCenter::Removelistener(MyEventType::PlayerResurgence, &XPInfo::ShouBuffUI); }

void XPInfo::SetData() { SaveDataManager::SetObject(XPINFO_KEY, SharedFrom(this)); }

Shared<XPInfo> XPInfo::GetData() { return SaveDataManager::GetObject(XPINFO_KEY, SharedFrom(this)); }

}  // namespace game
