// The console's Data tab: cheats on the account, and the developer's switches.

#include <algorithm>
#include <limits>

#include "engine/debug_gui/debug_gui.h"
#include "engine/platform/preferences.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_content.h"
#include "equipment/model/equip_content_save.h"
#include "foundation/events/event_center.h"
#include "foundation/startup/game_init.h"
#include "foundation/tables/content_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "progression/fashion/fashion_manager.h"
#include "progression/seven_days/activity_7_days_data.h"
#include "progression/sign_in/signin_data.h"
#include "services/console/debug_player_log.h"
#include "services/downloads/download_mgr.h"
#include "services/sdk/sdk_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/battle_pass/war_makes_data.h"
#include "shop/funds/value_fund_data.h"
#include "ui/tools/resolution.h"

namespace game {

namespace {

constexpr int kHighestTier = 10;
constexpr int kHighestQuality = 5;

/// As much of `amount` as the balance can take without overflowing.
template <class Number>
Number Fitting(Number balance, Number amount) {
    using Limits = std::numeric_limits<Number>;
    // Only a balance and an amount of the same sign can overflow, so one limit is enough for each
    // case. For int, a balance of 2147483000 and an amount of 1000 give 647, which lands exactly
    // on the maximum. The subtraction cannot overflow either, because it moves the limit towards
    // zero.
    return balance < 0 ? std::max(amount, Limits::min() - balance) : std::min(amount, Limits::max() - balance);
}

int Sum(int balance, int amount) { return balance + Fitting(balance, amount); }

// A button and what it does with the number typed above the tabs. The function is a plain pointer,
// so the lambdas in the table cannot capture anything.
struct AmountCheat {
    const char* button;
    void (*add)(UserPersisten& account, int amount);
};

// The setters take a whole new balance and are given Sum, whereas AddDiamond adds to the balance
// itself and is given just the amount that fits. Mixing the two up would add the balance twice or
// replace it with the amount.
constexpr AmountCheat kAmountCheats[] = {
    {"增加宝石", [](auto& account, int n) { account.SetUserGem(Sum(account.UserGem(), n)); }},
    {"增加钻石",
     [](auto& account, int n) { account.AddDiamond(Fitting(account.UserDiamond(), n), DiamondFrom::Editor); }},
    {"增加体力", [](auto& account, int n) { account.SetUserMp(Sum(account.UserMp(), n)); }},
    {"增加异能", [](auto& account, int n) { account.SetUserCultivation(Sum(account.UserCultivation(), n)); }},
    {"增加觉醒石", [](auto& account, int n) { account.SetUserAwakenStone(Sum(account.UserAwakenStone(), n)); }},
    {"增加觉醒药剂", [](auto&, int n) { Props().AddProp("YaoJi4", n, "Debug"); }},
    {"增加天赋点", [](auto& account, int n) { account.SetUserTalentEnergy(Sum(account.UserTalentEnergy(), n)); }},
    {"增加战令经验", [](auto& account, int n) { account.makesData->SetWarMp(Sum(account.makesData->WarMp(), n)); }},
    {"增加普通经验", [](auto& account, int n) { account.SetUserXP(Sum(account.UserXP(), n)); }},
};

// The type and subclass together pick the entry that GrantItem looks up, so both have to agree
// with the equipment tables.
struct ItemCheat {
    const char* button;
    AllEquipType type;
    const char* subclass;
};

constexpr ItemCheat kItemCheats[] = {
    {"获得机械枪", AllEquipType::Weapon, "Gun"},       {"获得闪电枪", AllEquipType::Weapon, "Lightning"},
    {"获得回旋镖", AllEquipType::Weapon, "Boomerang"}, {"获得戒指", AllEquipType::Ornament, "Ring"},
    {"获得手表", AllEquipType::Watches, "Watches"},    {"获得上衣", AllEquipType::Garment, "Garment"},
    {"获得裤子", AllEquipType::Pants, "Pants"},        {"获得鞋子", AllEquipType::Shoe, "Shoe"},
};

// Signs in to the value fund and moves the seven-day event on by one day. The event's count grows
// with each press, without waiting for a new date.
void AddLoginDay() {
    Account().valueFundData->SetSignin();
    Activity7DaysData& event = *Account().Activity7DaysData;
    event.SetActivity7DaysGameDays(event.Activity7DaysGameDays() + 1);
}

void PassAllChapters() {
    for (int index = 0; index < Account().levelData->maxChapter; ++index) {
        const Chapter& chapter = Account().chapterDatas().at(index);
        ChapterDataSava& progress = *chapter.chapterDataSava;
        // The progress record is changed in place through the chapter's pointer, and all three
        // level records jump to the chapter's last level. SetChapterData is called afterwards, so
        // that it finds the finished values.
        progress.isLock = progress.isPass = true;
        progress.passLevel = progress.passLevelDifficulty = progress.passLevelNightmare = chapter.chapterData.maxLevel;
        Account().SetChapterData(index);
    }
}

// Builds the item first, then hands it to the entry for its subclass, which is found through the
// info for its type. A quality of 3 and a tier of 2 go into the new item as they are.
void GrantItem(const ItemCheat& kind, int quality, int tier) {
    const auto item = MakeShared<EquipInfos>(kind.subclass, kind.type, quality, tier);
    EquipManager::Instance().GetEquipTypeInfo(kind.type)->GetBaseSubclass(kind.subclass, kind.type)->UpLevel(item);
}

// Adds one jewel for each row of the jewel table. Quality and tier come from the row, not from the
// console's fields, and the row's index tells the new jewel which entry it belongs to.
void GrantAllJewels() {
    EquipManager& bag = EquipManager::Instance();
    for (const auto& [id, row] : bag.equipContent->DicEquipConfig.At("Jewel")) {
        bag.AddEquip(MakeShared<EquipInfos>("Jewel", AllEquipType::Jewel, row->iQuality, row->iJurisdiction,
                                            EquipLines{}, row->strConfigIndex));
    }
}

void GrantAllEquipment() {
    GrantAllJewels();
    for (int tier = 1; tier <= kHighestTier; ++tier) {
        for (int quality = 1; quality <= kHighestQuality; ++quality) {
            // Ten tiers, five qualities and eight kinds make 400 grants on top of the jewels. Each
            // one is guarded separately under its button's name, rather than the batch as a whole.
            for (const ItemCheat& kind : kItemCheats) Guard(kind.button, [&] { GrantItem(kind, quality, tier); });
        }
    }
}

void GrantAllFashions() {
    FashionManager& wardrobe = FashionManager::Instance();
    for (const auto& [id, row] : ContentManager::Instance().DicFashionConfig) {
        // Fashions already owned are skipped, so pressing the button again unlocks just what is
        // still missing.
        if (!wardrobe.IsHasFashion(id)) wardrobe.UnlockFasion(id);
    }
    wardrobe.SetBuyOFFFashionEnd();
}

void TestVideo() {
    // The callback does not pick among results: whatever is reported, a start included, is shown
    // as a tip.
    SDKManager::ADMgr->PlayAwardAD(ADLocation::Unknow, [](ADResult result) {
        EventCenter::Broadcast(MyEventType::ShowGameTips, "广告播放结果：" + EnumName(result));
    });
}

}  // namespace

// The cheats on the account and the equipment wait for the tables, while the forced level, the
// save buttons and the display settings can be used before loading has finished.
void DebugPlayerLog::DrawDataTab(DebugGui& gui) {
    gui.Scroll("Data", kAreaHeight, [&] {
        // The account cannot be made before the tables are there.
        if (GameInit::IsLoadConfigComplete()) DrawAccountCheats(gui);
        gui.Row({0, 0}, [&] {
            gui.Label("设置下一关:", kWhite, DebugGui::Align::Centre, kRowHeight);
            // Kept as text and parsed when SetNextLevel is asked. Both -1 and text that is not a
            // number mean that no level is forced.
            gui.TextField(m_setNextLevel, kRowHeight);
        });
        gui.Space(bigSpace);
        if (GameInit::IsLoadConfigComplete()) DrawEquipmentCheats(gui);
        DrawSaveAndSwitches(gui);
        DrawDisplaySettings(gui);
        gui.Label(Format("章节下载进度:{0}:{1:0.#}%", DownloadMgr::currentDownloadChapter,
                         DownloadMgr::currentDownloadChapterProgress * 100),
                  kWhite, DebugGui::Align::Centre, kRowHeight);
    });
}

void DebugPlayerLog::DrawAccountCheats(DebugGui& gui) {
    gui.Grid(3, [&] {
        // Gold is parsed with 64 bits and the other amounts as int, so 3000000000 adds gold but
        // leaves the buttons below without effect.
        const std::optional<std::int64_t> gold = TryParseInt64(m_inputText);
        if (gui.Button("增加金币", kRowHeight) && gold) {
            Account().AddMoney(Fitting(Account().UserMoney(), *gold), MoneyFrom::Debug);
        }
        const std::optional<int> amount = TryParseInt(m_inputText);
        for (const AmountCheat& cheat : kAmountCheats) {
            // The button comes first in the condition because calling it is also what draws it.
            // Testing the amount first would make the buttons vanish while the field holds no
            // valid number.
            if (gui.Button(cheat.button, kRowHeight) && amount) cheat.add(Account(), *amount);
        }
    });
    gui.Space(minSpace);
    gui.Grid(2, [&] {
        if (gui.Button("增加签到天数(不可累加)", kRowHeight)) Account().signinData->SetSignin();
        if (gui.Button("增加登录天数(可累加)", kRowHeight)) AddLoginDay();
    });
    if (gui.Button("解锁所有章节", kRowHeight)) PassAllChapters();
    gui.Space(minSpace);
}

void DebugPlayerLog::DrawEquipmentCheats(DebugGui& gui) {
    // The two labels and their fields fill the first row of four, and the eight item buttons the
    // next two.
    gui.Grid(4, [&] {
        gui.Label("颜色等级", kWhite, DebugGui::Align::Centre, kRowHeight);
        gui.TextField(equipQuality, kRowHeight);
        gui.Label("权限等级", kWhite, DebugGui::Align::Centre, kRowHeight);
        gui.TextField(equipJurisdiction, kRowHeight);
        const std::optional<int> quality = TryParseInt(equipQuality);
        const std::optional<int> tier = TryParseInt(equipJurisdiction);
        for (const ItemCheat& kind : kItemCheats) {
            // Both fields have to parse; with one of them empty or invalid, the button is drawn
            // but grants nothing.
            if (gui.Button(kind.button, kRowHeight) && quality && tier) GrantItem(kind, *quality, *tier);
        }
    });
    gui.Grid(3, [&] {
        // The two bulk grants run inside SaveOnceAfter, so that hundreds of added items do not
        // each cause a save of their own.
        if (gui.Button("获得所有宝石", kRowHeight)) EquipManager::Instance().SaveOnceAfter(GrantAllJewels);
        if (gui.Button("获得所有装备", kRowHeight)) EquipManager::Instance().SaveOnceAfter(GrantAllEquipment);
        if (gui.Button("获得所有时装", kRowHeight)) GrantAllFashions();
    });
    gui.Space(bigSpace);
}

void DebugPlayerLog::DrawSaveAndSwitches(DebugGui& gui) {
    gui.Grid(2, [&] {
        // Takes two presses. The first finds the flag false, sets it and goes no further, which
        // also changes the button's text; the second finds it true and wipes the save. The button
        // has to stay on the left of the condition, or the flag would be set without a press.
        if (gui.Button(m_readToClearAllData ? "再次点击清空数据" : "清空数据", kRowHeight, m_readToClearAllData) &&
            std::exchange(m_readToClearAllData, true)) {
            SaveDataManager::DeleteAll();
            // Nothing that is still in memory may find its way back on the way out.
            Preferences::Freeze();
            Engine::Current().RequestQuit();
        }
        if (gui.Button("Log存档数据", kRowHeight)) Log::Info(SaveDataManager::__GetLogDataString());
        if (gui.Button("清除下载缓存", kRowHeight)) DownloadMgr::Instance().ClearDependencyCache();
        if (gui.Button("测试广告", kRowHeight)) TestVideo();
        // The label shows the present value, and a press flips it. The switch is a plain member of
        // the console, read by other code, and this press does not store it in the save.
        if (gui.Button(Format("校准时间 - {0}", NetworkTime), kRowHeight)) NetworkTime = !NetworkTime;
        if (gui.Button(Format("去广告 - {0}", NoAds), kRowHeight)) NoAds = !NoAds;
    });
    gui.Space(bigSpace);
}

void DebugPlayerLog::DrawDisplaySettings(DebugGui& gui) {
    using enum Resolution::EMQuality;
    gui.Label("画面质量", kWhite, DebugGui::Align::Centre);
    gui.Grid(3, [&] {
        // Spelling out the pair in the first entry fixes the element type, which lets the
        // remaining entries be bare braces.
        for (const auto& [button, quality] : {std::pair{"低质量", low}, {"中质量", mid}, {"高质量", high}}) {
            if (gui.Button(button, kRowHeight, quality == Resolution::GetQuality())) Resolution::SetQuality(quality);
        }
    });
    gui.Space(minSpace);

    // A reference to the engine's own setting, so a press below takes effect without a separate
    // apply step. The label is built before the buttons run and shows the new rate from the next
    // drawing on.
    int& frameRate = Engine::Current().targetFrameRate;
    gui.Label(Format("最大帧数 当前:{0}", frameRate), kWhite, DebugGui::Align::Centre);
    gui.Grid(4, [&] {
        // The button for no limit stores -1, so code that reads the target rate must not treat it
        // as a plain positive number.
        for (const auto& [button, rate] : {std::pair{"30", 30}, {"60", 60}, {"90", 90}, {"不限制", -1}}) {
            if (gui.Button(button, kRowHeight, rate == frameRate)) frameRate = rate;
        }
    });
}

}  // namespace game
