/*
 * Checks what carrying a buff means whatever its kind: stacking, timing, order, saving, failures
 * and attached effects. The tests define small buffs or take the game's own, add them by name, and
 * read the result from attributes, the names carried and the log. Durations run down as frames
 * pass, so checks are placed shortly before and after a limit. Some tests build on the fixture's
 * rule that death clears the carrier's buffs.
 */
#include "buff_fixture.h"
#include "combat/buffs/kinds/shield.h"
#include "combat/effects/fx_handle.h"
#include "foundation/util/debug_panel.h"

namespace game::testing {
namespace {

using BuffCarrier = BuffFixture;

const std::string kFiveDefense = "propList: [{prop: Defense, calculation: AddValue, value: 5}]";

TEST_F(BuffCarrier, StacksUpToTheCapAndRestartsTheTimeEvenThen) {
    Define("Hide", "ChangeProp", "Duration: 2, MaxRepeatCount: 3, " + kFiveDefense);
    // Each add must restart the 2 seconds, or the buff would end during the second wait of 1.5.
    // The fourth add meets the cap, so defence stays at 15, but the time starts again.
    for (const float defense : {5, 10, 15, 15}) {
        // The buff is withheld from offers exactly while the cap of 3 stacks is reached.
        EXPECT_EQ(IsIgnored("Hide"), hero->baseInfo->Defense() == 15);
        hero->buffAble->AddBuff("Hide");
        RunSeconds(1.5f);
        EXPECT_EQ(hero->baseInfo->Defense(), defense);
    }
    // 1.5 + 0.6 seconds pass the limit of 2, and the whole stack leaves at once.
    RunSeconds(0.6f);
    EXPECT_EQ(Carried(hero), Names{});
    EXPECT_EQ(hero->baseInfo->Defense(), 0);
}

TEST_F(BuffCarrier, AnInstantBuffIsNeverCarriedButCountsAndOneWithoutACapSkipsItsAddStep) {
    Define("Sting", "ChangeProp",
           "Duration: 0, MaxRepeatCount: 2, propList: [{prop: Hp, calculation: AddValue, value: -30}]");
    enemy->buffAble->AddBuff("Sting");
    EXPECT_FALSE(IsIgnored("Sting"));
    // Adds are counted even though nothing is carried: the second reaches the cap of 2, and health
    // is 1000 - 2 * 30 = 940.
    enemy->buffAble->AddBuff("Sting");
    EXPECT_EQ(Hp(enemy), 940);
    EXPECT_TRUE(IsIgnored("Sting"));
    EXPECT_EQ(Carried(enemy), Names{});

    // With a cap of 0 the buff is carried, but its attribute change is not applied.
    Give(enemy, "Endless", "ChangeProp", "MaxRepeatCount: 0, " + kFiveDefense);
    EXPECT_EQ(enemy->baseInfo->Defense(), 0);
    EXPECT_EQ(Carried(enemy), Names{"Endless"});
}

TEST_F(BuffCarrier, OrdersByPriorityThenAge) {
    const std::pair<const char*, int> adds[] = {{"a3", 3}, {"b1", 1}, {"c5", 5}, {"d3", 3}, {"e0", 0}, {"f6", 6}};
    for (const auto& [name, priority] : adds)
        Give(hero, name, "InvalidationBuff", Format("PriorityLevel: {0}", priority));
    // Equal priorities keep the order in which they were added, so a3 stays before d3.
    EXPECT_EQ(Carried(hero), (Names{"f6", "c5", "a3", "d3", "b1", "e0"}));
}

TEST_F(BuffCarrier, TimersStandStillWhileItIsDisabled) {
    Give(hero, "Brief", "InvalidationBuff", "Duration: 1");
    hero->buffAble->SetEnabled(false);
    // Three seconds would end the buff if they counted. Afterwards 0.9 leaves it in place and 0.9
    // + 0.2 passes its single second.
    RunSeconds(3);
    hero->buffAble->SetEnabled(true);
    RunSeconds(0.9f);
    EXPECT_TRUE(hero->buffAble->HasBuff("Brief"));
    RunSeconds(0.2f);
    EXPECT_FALSE(hero->buffAble->HasBuff("Brief"));
}

TEST_F(BuffCarrier, StartsWithItsTemplatesBuffsAndFollowsNewBaseValues) {
    Define("Thick", "ChangeProp", "CanDataRefresh: true, propList: [{prop: Defense, relato: MaxHp, value: 0.01}]");
    const auto foe = AddFoe({20, 0, 0}, "components: {BuffAble: {initBuffs: [Thick]}}");
    RunFrames();
    EXPECT_FLOAT_EQ(foe->baseInfo->Defense(), 10);
    foe->baseInfo->SetMaxHp(3000);
    // A refresh recalculates from the new base, 0.01 * 3000 = 30, instead of adding to the earlier
    // 10.
    foe->baseInfo->dataChange();
    EXPECT_FLOAT_EQ(foe->baseInfo->Defense(), 30);
}

TEST_F(BuffCarrier, StacksAndRemaindersSurviveSavingAndRestoring) {
    for (const char* name : {"AtkUp", "AtkUp", "PlayerShield", "BuffInfo_AttackSpeedPassive"})
        hero->buffAble->AddBuff(name);
    // The shield takes 38 of its 50 and keeps 12. Block then joins and takes the second hit, so
    // the shield's remainder stays and Block falls from 3 to 2.
    Hit(enemy, hero, 38);
    hero->buffAble->AddBuff("Block");
    Hit(enemy, hero, 38);
    const std::string saved = ToJson(hero->buffAble->GetSaveDataNameAndTempdata()).Dump();
    // Two stacks are saved as one entry with a count.
    EXPECT_NE(saved.find(R"({"name":"AtkUp","tempDataJson":"","repeatCount":2})"), std::string::npos) << saved;

    int announced = 0;
    EventCenter::Addlistener(MyEventType::PlayerGetBuff,
                             Action<Shared<BuffInfo>>(this, [&](Shared<BuffInfo>) { ++announced; }));
    const auto resumed = AddHero();
    resumed->buffAble->LoadFromSaveData(FromJson<BuffAble::HandleSaveDataList>(Json::Parse(saved)));
    // The list has AtkUp twice, once for each stack, and BuffInfo_AttackSpeedPassive does not come
    // back.
    EXPECT_EQ(Carried(resumed), (Names{"Block", "PlayerShield", "AtkUp", "AtkUp"}));
    // Restoring announces each stack, so AtkUp counts twice.
    EXPECT_EQ(announced, 4);
    EXPECT_FLOAT_EQ(resumed->baseInfo->AddAtk(), 0.3f);
    EXPECT_FLOAT_EQ(BuffInfo_Shield::FractionLeft(*resumed->buffAble->GetHandle("PlayerShield")), 12.f / 50);
    EXPECT_EQ(resumed->buffAble->GetHandle("Block")->GetTempData<BuffInfo_ShieldTimes::TempData>()->count, 2);
}

TEST_F(BuffCarrier, ReportsBadBuffsAndCarriesOn) {
    EXPECT_ANY_THROW(hero->buffAble->AddBuff("Nothing"));
    EXPECT_TRUE(Logged("不存在buff配置Nothing"));

    Define("Odourless", "Poisoning", "Duration: 3");
    // Adding fails inside the buff's own step. The error is logged and the half-added buff is not
    // kept.
    enemy->buffAble->AddBuff("Odourless", {hero});
    EXPECT_EQ(Carried(enemy), Names{});
    EXPECT_TRUE(Logged("[BuffAble] OnAdd Error:Odourless"));

    Give(hero, "Unseen", "ChangePropAtKTime");
    Give(hero, "Shove", "Repel", "speed: 5");
    // Unseen is older and its hook fails first; Shove must still get its turn and add the push.
    EXPECT_TRUE(Hit(hero, enemy, 10).RepleMotion);
    EXPECT_TRUE(Logged("[BuffAble] OnSendDamageBefore Error:Unseen"));
    EXPECT_EQ(TakeFaults().size(), 2u);

    Give(hero, "Lingering", "InvalidationBuff", "OnRemoveEffect: {Name: FX_BUFF_get}");
    // A failure while removing reaches the caller, and the buff stays carried.
    EXPECT_ANY_THROW(hero->buffAble->RemoveBuff("Lingering"));
    EXPECT_TRUE(hero->buffAble->HasBuff("Lingering"));

    BuffManager::Register(BuffManager::GetBuffInfo("Angel"));
    EXPECT_TRUE(Logged("Buff名字重复:Angel"));
}

TEST_F(BuffCarrier, ACarrierKilledInsideItsOwnHookRunsNoFurtherHooks) {
    Give(enemy, "Spikes", "ChangeProp", "propList: [{prop: ReturnAtk, calculation: AddValue, value: 1}]");
    for (const char* name : {"First", "Second"})
        Give(hero, name, "DoDamageAgain", "againP: 1, damageInfo: {damage: 1}");
    // The shot takes 1 and First adds 1 * 100 attack, so the enemy is at 1000 - 101 = 899. Spikes
    // returns the damage and kills the hero, which clears its buffs while the hooks are still
    // being run, so Second must not strike.
    DamageManager::TransmitDamage(hero, enemy, {.damage = 1}, true);
    EXPECT_EQ(Hp(hero), 0);
    EXPECT_EQ(Hp(enemy), 899);
    EXPECT_EQ(Carried(hero), Names{});
}

TEST_F(BuffCarrier, ItsOwnEffectsAreThereWithinTheAdd) {
    hero->buffAble->AddBuff("Angel");
    // No frame has run since the add, so the effect and its object must already exist.
    const Shared<FXHandle> halo = hero->buffAble->GetHandle("Angel")->onAddFxHanlde;
    ASSERT_TRUE(halo);
    EXPECT_TRUE(halo->fxObject);
}

TEST_F(BuffCarrier, AurasGoWithADestroyedCarrier) {
    hero->buffAble->AddBuff("Angel");
    RunFrames(2);
    EXPECT_EQ(EffectCount("FX_BUFF_halo"), 1);
    hero->Object()->Destroy();
    // The effect is an object of its own, so it has to be cleared when its carrier goes.
    RunFrames(2);
    EXPECT_EQ(EffectCount("FX_BUFF_halo"), 0);
}

TEST_F(BuffCarrier, ListsItselfOnTheConsole) {
    struct : DebugPanel {
        void Label(const std::string& text) override { labels.push_back(text); }
        bool Button(const std::string&) override { return false; }
        Names labels;
    } panel;
    // Drawn once before any buff is carried, which gives the first label, and once after.
    BuffAble::GUIBuffInfo(hero->buffAble, panel);
    Give(hero, "Hide", "ChangeProp", "displayName: Hide, Duration: 2.5, " + kFiveDefense);
    BuffAble::GUIBuffInfo(hero->buffAble, panel);
    EXPECT_EQ(panel.labels, (Names{"Not have any buff", "Hide", "Repeat:1 Time:2.5s", "Defense +5\n"}));
}

}  // namespace
}  // namespace game::testing
