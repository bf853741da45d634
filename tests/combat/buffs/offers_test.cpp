/*
 * Checks which buffs a random draw may offer, that the level rows held by ContentManager fill
 * three cards, and that each buff can be used without faults. The first tests build pools by hand,
 * so tight that only one or two answers are possible; the later ones walk the real tables. Draw
 * turns an offer into sorted names, so the random order does not matter to a comparison. Tests
 * that give buffs to hero call EnterLevel first.
 */
#include <set>

#include "buff_fixture.h"
#include "combat/buffs/offers/buff_tables.h"
#include "engine/render/texture.h"
#include "foundation/tables/content_manager.h"

namespace game::testing {
namespace {

using Type = GetBuffInfo::GetBuffType;

class BuffOffers : public BuffFixture {
protected:
    /// The names offered, sorted.
    static Names Draw(GetBuffInfo pools, Type type, const Names& picked = {}) {
        // pools arrives by value, so GetRandomBuff is handed a copy and not the table row itself.
        GetBuffInfo::Entries offer;
        GetBuffInfo::GetRandomBuff(pools, offer, type, picked);
        Names names;
        for (const GetBuff& entry : offer) names.push_back(entry.buffName);
        std::ranges::sort(names);
        return names;
    }

    static GetBuffInfo::Entries Pool(const Names& names) {
        GetBuffInfo::Entries pool;
        for (const std::string& name : names) pool.emplace_back(name, 1);
        return pool;
    }

    static const TextTable<GetBuffConfig>& Levels() { return ContentManager::Instance().dicGetBuffConf; }
};

TEST_F(BuffOffers, LeaveOutWhatIsIgnoredCappedOrJustPicked) {
    EnterLevel();
    for (const char* name : {"Thorns", "AtkUp"}) hero->buffAble->AddBuff(name);
    GameChapterManager::Instance().IgnoreBuffs = {"Z_Dodge"};
    // Asking for nine out of six entries brings out everything eligible, so chance plays no part.
    // Ignoring Z_Dodge also removes Dodge. Thorns is out because the hero holds it, while AtkUp
    // may be held and still come up. Of the two just picked, only Angel is barred.
    const GetBuffInfo pools{.GetNum = 9, .getBuffs = Pool({"Dodge", "Z_Dodge", "Thorns", "AtkUp", "Angel", "Reflect"})};
    EXPECT_EQ(Draw(pools, Type::Doctor, {"Angel", "Reflect"}), (Names{"AtkUp", "Reflect"}));
}

TEST_F(BuffOffers, NeverRepeatATypeAndStopWhenNothingIsLeft) {
    // Group one can only give Dodge, which rules out Z_Dodge in group two and leaves Angel. Group
    // three then has nothing new, so two names come back.
    GetBuffInfo pools{.getBuffsGroup1 = Pool({"Dodge"}),
                      .getBuffsGroup2 = Pool({"Z_Dodge", "Angel"}),
                      .getBuffsGroup3 = Pool({"Angel"})};
    // Echo carries 0 and must not be drawn. Fury and Z_Fury count as one type, so a draw holds one
    // of them, not both.
    pools.ArmBuffs = {{"Echo", 0}, {"Fury", 1}, {"Z_Fury", 1}};
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(Draw(pools, Type::BuffDialog), (Names{"Angel", "Dodge"}));
        const Names shop = Draw(pools, Type::Arm);
        EXPECT_TRUE(shop == Names{"Fury"} || shop == Names{"Z_Fury"});
    }
    EXPECT_EQ(Draw(pools, Type::BuffDialogAd), Names{});
}

TEST_F(BuffOffers, ARowSkipsUnknownKeysAndDefaultsItsCounts) {
    GetBuffConfig row;
    // The unknown key stands between two good ones, so Heal would be lost if parsing stopped at
    // the first bad name.
    row.FormatTxtData({"GetBuff_2_3", "2", "3", "Angel*Nothing*Heal", "", "", "1", "", "", "", "", "", ""});
    EXPECT_EQ(Draw(*row.buffInfos, Type::Doctor), (Names{"Angel", "Heal"}));
    EXPECT_EQ(row.buffInfos->ArmBuffNnum, 1);
    EXPECT_TRUE(Logged("Buff不存在:Nothing"));
}

TEST_F(BuffOffers, EveryLevelFillsEveryOffer) {
    // The exact count must change with the table, and it keeps the loop from passing on an empty
    // one.
    EXPECT_EQ(Levels().Size(), 211);
    for (const auto& [key, row] : Levels()) {
        for (const Type type : EnumValues<Type>()) EXPECT_EQ(Count(Draw(*row->buffInfos, type)), 3) << key;
    }
}

TEST_F(BuffOffers, ALongRunAlwaysHasThreeCardsToPickFrom) {
    EnterLevel();
    for (int level = 1; level <= 30; ++level) {
        const Names offer = Draw(*Levels().At(Format("GetBuff_4_{0}", level))->buffInfos, Type::BuffDialog);
        ASSERT_EQ(Count(offer), 3);
        // Picks stay on the hero, so each draw has to cope with those before it. The index runs 1,
        // 2, 0 over levels 1, 2, 3 and relies on the three names asserted above.
        hero->buffAble->AddBuff(offer.at(level % 3));
    }
}

TEST_F(BuffOffers, EachOfferedBuffAndItsDoubleHaveANameAnIconAndADescription) {
    std::set<std::string> names;
    for (const auto& [key, row] : ContentManager::Instance().dicBuffInfoConf) {
        for (const std::string& name : {row->strBuffName, Split(row->strDoublePowerBuffName, '*').back()})
            names.insert(name);
    }
    std::set<std::string> titles, descriptions, icons;
    for (const std::string& name : names) {
        const Shared<BuffInfo> buff = BuffManager::GetBuffInfo(name);
        titles.insert(buff->GradedName());
        descriptions.insert(buff->GetDisplayInfo());
        icons.insert(Assets::Load<Sprite>(buff->IconAddress())->Address());
    }
    // Sets drop duplicates, so two buffs sharing one icon would leave icons one short of names.
    for (const auto& seen : {titles, descriptions, icons}) EXPECT_EQ(seen.size(), names.size());
}

TEST_F(BuffOffers, EveryBuffCanBeStackedRefreshedFoughtWithAndRemoved) {
    for (const auto& [name, buff] : BuffManager::All()) {
        SCOPED_TRACE(name);
        const auto carrier = AddFighter(tag::kPlayer, {30, 0, 0});
        RunFrames();
        ASSERT_GE(buff->MaxRepeatCount, 1);
        // With a MaxRepeatCount of 1, the second and third adds already go past the limit.
        for (int add = 0; add < 3; ++add) carrier->buffAble->AddBuff(name, {enemy});
        carrier->baseInfo->dataChange();
        for (int round = 0; round < 30; ++round) {
            // Refilled each round so that the enemy outlasts all thirty.
            enemy->baseInfo->SetHp(1000);
            DamageManager::TransmitDamage(carrier, enemy, {.damage = 1}, true);
            Hit(enemy, carrier, 1);
        }
        RunFrames(3);
        // The enemy serves every buff in the loop, so anything left on it would leak into the next
        // one.
        for (const Ref<BaseEntity>& fighter : {carrier, Ref<BaseEntity>(enemy)}) fighter->buffAble->ClearAllBuff();
        carrier->Object()->Destroy();
        // Taken inside the loop, so a fault is reported under the buff that raised it.
        EXPECT_EQ(TakeFaults(), Names{});
    }
}

}  // namespace
}  // namespace game::testing
