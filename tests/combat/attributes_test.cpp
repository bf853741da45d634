/*
 * Checks the attribute store and the arithmetic around it: base values, additions kept by source,
 * clamped and locked health, the critical roll and the conversion of buff values. A final value is
 * the base plus the additions of its sources. The steps of a test build on each other's numbers,
 * so their order matters.
 */
#include "combat/attributes/calculate_tools.h"
#include "foundation/util/debug_panel.h"
#include "support/arena_fixture.h"

namespace game::testing {
namespace {

using enum EntityPropName;

class Attributes : public engine::testing::EngineFixture {
protected:
    Ref<BaseInfo> info = SceneObject::Create("Fighter")->AddComponent<BaseInfo>();
};

TEST_F(Attributes, ADefaultHoldsOnlyUntilTheAttributeIsTouched) {
    EXPECT_EQ(info->Atk(), 10);
    // The default of 10 is not a stored base. Once the attribute has an addition the base counts
    // as 0, so the result is 5 and not 15.
    info->SetAddition(Atk, "buff", 5);
    EXPECT_EQ(info->Atk(), 5);
    info->SetAtk(20);
    EXPECT_EQ(info->Atk(), 25);
    EXPECT_EQ(info->GetBase(Atk), 20);

    EXPECT_EQ(info->MoveSpeed(), 7);
    // Removing an addition that was never there is a touch as well, and the default of 7 gives way
    // to 0.
    info->RemoveAddition(MoveSpeed, "buff");
    EXPECT_EQ(info->MoveSpeed(), 0);
}

TEST_F(Attributes, OneSourceReplacesWhileEqualTextsStack) {
    const PropSource source = "buff";
    info->SetAddition(Atk, source, 5);
    info->SetAddition(Atk, source, 8);
    info->SetAddition(Defense, source, 3);
    EXPECT_EQ(info->Atk(), 8);

    // Sources match by identity, not by text, so each literal is a new one: 8 + 1 + 2 + 100 = 111,
    // and removing by yet another literal removes nothing.
    info->SetAddition(Atk, "buff", 1);
    info->SetAddition(Atk, "buff", 2);
    info->SetAddition(Atk, "other", 100);
    info->RemoveAllAddition("buff");
    EXPECT_EQ(info->Atk(), 111);

    info->RemoveAllAddition(source);
    EXPECT_EQ(info->Atk(), 103);
    EXPECT_EQ(info->Defense(), 0);
    info->RemoveAddition(Atk, source);
    EXPECT_EQ(info->Atk(), 100);
}

TEST_F(Attributes, HealthIsClampedAndLockedAndReportsOnlyWhatItAccepts) {
    int changes = 0;
    info->HpAction += [&] { ++changes; };
    info->SetHp(60);
    // NAN and -INFINITY are refused, and so is the loss under the lock, which leaves one reported
    // change.
    info->SetHp(NAN);
    info->SetHp(-INFINITY);
    info->isLockHp = true;
    info->SetHp(50);
    EXPECT_EQ(info->Hp(), 60);
    EXPECT_EQ(changes, 1);

    // The lock stops losses, not gains: 150 is accepted and stored as the maximum, 100.
    info->SetHp(150);
    EXPECT_EQ(info->hp(), 100);
    info->SetMaxHp(40);
    EXPECT_EQ(info->Hp(), 40);
    // The stored 100 outlives the lower maximum, which limits it only while reading.
    info->SetMaxHp(200);
    EXPECT_EQ(info->Hp(), 100);

    info->SetMp(-5);
    // Unlike the lock on health, this one refuses a gain.
    info->isLockMp = true;
    info->SetMp(50);
    EXPECT_EQ(info->mp(), 0);
}

TEST_F(Attributes, TheCriticalRollRunsFromOneToAHundred) {
    const struct {
        float chance, draw, bonus;
    } cases[] = {{0, 0, 0}, {0.01f, 0, 10}, {0.01f, 0.015f, 0}, {0.99f, 1, 0}, {1, 1, 10}};
    // A draw from 0 to 1 becomes a roll from 1 to 100, which must not exceed the chance in
    // percent. With 0.01, a draw of 0 rolls 1 and hits, while 0.015 rolls above 1 and misses.
    for (const auto& [chance, draw, bonus] : cases) {
        info->SetCriticalChance(chance);
        Random::Script({draw});
        EXPECT_EQ(info->GetCriticalValue(), bonus) << chance << " " << draw;
    }
}

TEST_F(Attributes, TheConsoleListsTheStoreAndCanUpdateIt) {
    struct Panel : DebugPanel {
        void Label(const std::string& text) override { lines += text + "|"; }
        // Answering true presses each button, so drawing the panel also runs the update.
        bool Button(const std::string&) override { return true; }
        std::string lines;
    } panel;
    info->SetAtk(20);
    info->SetAddition(Atk, "buff", 5);
    PropAble::GUIAble(info, panel);
    EXPECT_EQ(panel.lines, "|Base Content|-Atk : 20||Additions|-Atk|--buff : 5||Final Content||UpdateFlag|-Atk|");
    EXPECT_EQ(info->FinalContent().Get(Atk, 0), 25);
}

TEST(Calculations, TurnABuffValueIntoAnAddition) {
    // 200 * 0.1 * 3 stacks = 60 and 5 * 3 = 15. SetValue yields the difference 50 - 200 = -150,
    // whatever the number of stacks.
    EXPECT_FLOAT_EQ(CalculateTools::Calculate(200, Calculation::AddPercentage, 0.1f, 3), 60);
    EXPECT_EQ(CalculateTools::Calculate(200, Calculation::AddValue, 5, 3), 15);
    EXPECT_EQ(CalculateTools::Calculate(200, Calculation::SetValue, 50, 3), -150);
    EXPECT_EQ(CalculateTools::Calculate(200, Calculation{}, 50, 3), 0);
}

}  // namespace
}  // namespace game::testing
