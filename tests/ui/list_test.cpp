/*
 * Exercises pooled cells: creating and recycling them, scrolling long lists with a fixed set,
 * rebinding, reversing, and filling an attribute row. The fixture binds a test cell to one kind,
 * and List builds a scroll view around a UILoopList. Tests then move the content and ask NumberAt
 * which value stands at a screen point, where a gap shows as -1.
 */
#include <numeric>

#include "engine/scene/scenes.h"
#include "engine/widgets/text.h"
#include "equipment/model/equip_data_item.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "ui/lists/data_item.h"
#include "ui/lists/ui_content.h"
#include "ui/lists/ui_loop_list.h"
#include "ui/lists/ui_manager_old.h"
#include "ui/ui_fixture.h"

namespace game {

class NumberCell : public UIComponet {
public:
    void Init() override { ++inits; }
    void ReUse() override { ++reuses; }
    void UpdateDataItem(const Any& data) override { number = data.Get<int>(); }

    int inits = 0, reuses = 0, number = -1;
};

REGISTER_COMPONENT(NumberCell);

namespace {

constexpr UIComType kKind = UIComType::ItemsPlane7days;

class Lists : public UiFixture {
protected:
    Lists() {
        Assets::Define("Cell", "rect: {size: 10}\ncomponents: {NumberCell: {}}");
        UIContent::Instance().BindCom<NumberCell>(kKind, "Cell");
    }

    /// In a viewport of 450 x 450.
    Ref<UILoopList> List(const std::string& fields, bool horizontal = false) {
        view = Show(Format(R"(
use: UI/Kit/Scroll
rect: {{size: 450}}
components: {{ScrollView: {{horizontal: {1}, vertical: {2}}}}}
children: [{{name: Viewport/Content, rect: {{anchor: top-left}}, components: {{UILoopList: {{{0}}}}}}}])",
                           fields, ToLower(ToText(horizontal)), ToLower(ToText(!horizontal))));
        return view->At<UILoopList>("Viewport/Content");
    }

    static Shared<std::vector<int>> Numbers(int count) {
        const auto numbers = MakeShared<std::vector<int>>(count);
        std::iota(numbers->begin(), numbers->end(), 0);
        return numbers;
    }

    /// What the active cell at that point of the screen shows, or -1.
    int NumberAt(Vec2 screen) const {
        for (const Ref<NumberCell>& cell : view->GetComponentsInChildren<NumberCell>()) {
            if (Box(cell->Object()).Contains(screen)) return cell->number;
        }
        return -1;
    }

    Ref<SceneObject> view;
};

TEST_F(Lists, ItemsAreReusedLastFirstUnlessDestroyedWithTheirScreen) {
    const auto first = UIComponet::CreateInstance<NumberCell>(kKind, canvas);
    const auto second = UIComponet::CreateInstance<NumberCell>(kKind, canvas);
    first->Recycle();
    second->Recycle();
    EXPECT_FALSE(second->IsVisble());
    // The item recycled last comes back first, and gets ReUse rather than a second Init.
    EXPECT_EQ(UIComponet::CreateInstance<NumberCell>(kKind), second);
    EXPECT_TRUE(second->IsVisble());
    EXPECT_EQ(std::pair(second->inits, second->reuses), std::pair(1, 1));

    canvas->Destroy();
    // Items under the canvas go down with it, so the pool must not hand them out: the next one is
    // new, and a preload of 3 counts exactly 3.
    RunFrames();
    EXPECT_EQ(UIComponet::CreateInstance<NumberCell>(kKind)->reuses, 0);
    UIManagerOld::Instance().PreloadCom(kKind, 3);
    EXPECT_EQ(UIManagerOld::Instance().GetComCountInPool(kKind), 3);
}

TEST_F(Lists, StartUpBindsTheFiveKindsOnce) {
    EXPECT_ERROR(UIComponet::CreateInstance(UIComType::EquipItem), "UIContent未绑定EquipItem创建代理");
    bool wentOn = false;
    UIManagerOld::Instance().Init([&] { wentOn = true; });
    EXPECT_TRUE(wentOn);
    // Init has already bound EquipItem, so this second binding is reported as a duplicate key.
    UIContent::Instance().BindCom(UIComType::EquipItem, "Cell");
    EXPECT_TRUE(Logged("存在重复key:EquipItem"));
}

TEST_F(Lists, AGridOfHundredsScrollsWithoutGapsOrNewCells) {
    const auto list = List("ConstraintCount: 3, CellSize: 100, Spacing: 10, Padding: {Left: 20, Top: 30, Bottom: 5}");
    list->BIndDataList<NumberCell>(Numbers(500), kKind);
    // The width is 20 + 3 * 100 + 2 * 10 = 340. 500 items make 167 rows, so the height is 35 + 167
    // * 110 - 10 = 18395.
    EXPECT_THAT(list->Rectangle()->Size(), IsAt(340, 35 + 167 * 110 - 10));
    EXPECT_EQ(list->Object()->ChildCount(), 24);
    const int objects = Scenes::ObjectCount();

    const Rect viewport = Box(view);
    // The offsets include one within the first row (95), a step back of one row (9000 to 8890) and
    // the very end, 18395 - 450 = 17945.
    for (const float scrolled : {0.f, 95.f, 1050.f, 9000.f, 8890.f, 17945.f, 300.f}) {
        list->Rectangle()->SetAnchoredPosition({0, scrolled});
        RunFrames();
        for (int index = 0; index < 500; ++index) {
            const Vec2 centre =
                Vec2(viewport.min.x, viewport.max.y + scrolled) + Vec2(70 + 110 * (index % 3), -80 - 110 * (index / 3));
            // 275 is half the viewport plus half a cell, so a cell that overlaps the viewport by
            // even a sliver must be there with its index.
            if (std::abs(centre.y - viewport.Center().y) < 275) EXPECT_EQ(NumberAt(centre), index) << scrolled;
        }
    }
    EXPECT_EQ(Scenes::ObjectCount(), objects);
}

TEST_F(Lists, RefillsFromTheCallersListAndRebindsWithTheSameCells) {
    const auto list = List("");
    const auto numbers = Numbers(50);
    list->BIndDataList(numbers, kKind);
    list->Rectangle()->SetAnchoredPosition({0, 1050});
    int min = 0, max = 0;
    // At 1050 the viewport covers rows 10 to 14; the range adds two spare rows on either side,
    // which gives 8 to 16.
    list->ValidIndexRange(list->CurIndex(), min, max);
    EXPECT_EQ(std::pair(min, max), std::pair(8, 16));
    numbers->at(12) = 99;
    // The list shares the caller's vector, so a refresh shows the new value without another
    // binding. Item 12 has its centre 1250 down the content, 200 below the viewport's top.
    list->UpdateDataItem();
    EXPECT_EQ(NumberAt({300, 525}), 99);

    for (const int count : {2, 0}) {
        list->BIndDataList(*Numbers(count), kKind);
        // Surplus cells are switched off, not destroyed: nine children remain, with 2 and then 0
        // active.
        EXPECT_EQ(list->Object()->ChildCount(), 9);
        EXPECT_EQ(Count(view->GetComponentsInChildren<NumberCell>()), count);
        EXPECT_THAT(list->Rectangle()->AnchoredPosition(), IsAt(0, 0));
    }
}

TEST_F(Lists, AReversedListReversesTheCallersAndStartsAtItsEnd) {
    const auto numbers = Numbers(30);
    List("StartAxis: Horizontal, HorizontalSortSequence: RightToLeft", true)->BIndDataList(numbers, kKind);
    // The caller's own vector is reversed in place. Cells run leftwards from the right edge: value
    // 0 covers 625 to 725 and value 4 covers 225 to 325.
    EXPECT_EQ(numbers->front(), 29);
    EXPECT_EQ(NumberAt({720, 700}), 0);
    EXPECT_EQ(NumberAt({280, 700}), 4);
}

TEST_F(Lists, AnAttributeRowRoundsItsValueAndMarksPercentages) {
    LanguageManager::Instance().LoadLanguageData();
    const auto row = Show(R"(
active: false
components: {DataItem: {}}
children: [{name: nameText, text: "?"}, {name: Text, text: "?"}])");
    const auto line = MakeShared<EquipDataItem>();
    line->dataentryTxt = MakeShared<EquipDataentryTxt>();
    line->dataentryTxt->showName = ToText(text::kNotEnoughGems);
    line->value = 12.25f;
    row->GetComponent<DataItem>()->SetData(line, true);
    EXPECT_EQ(row->At<Text>("nameText")->GetText(), Localised(text::kNotEnoughGems) + " +");
    // 12.25 is a tie that goes to the even digit, giving 12.2; a percentage drops its fraction, so
    // 12.75 shows as 12%.
    EXPECT_EQ(row->At<Text>("Text")->GetText(), "12.2");

    line->dataentryTxt->isPercent = true;
    line->value = 12.75f;
    row->GetComponent<DataItem>()->SetData(line, false);
    EXPECT_EQ(row->At<Text>("Text")->GetText(), "12%");
}

}  // namespace
}  // namespace game
