/*
 * Checks how rewards travel: AddAward and the use of props change the account or the bag, and
 * rewards that are to be shown also wait in the ItemManager. From there they are merged, laid out
 * in cells and opened for details by a tap. The tests compare the three places, the account's
 * saved text, the bag and the waiting list, since a reward can be granted without being shown.
 * Cells and lists are spawned below a bare canvas, and most windows are replaced by the fixture's
 * noting ones.
 */
#include "engine/render/texture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "equipment/model/selection_equip_infos.h"
#include "level/drops/drop_info.h"
#include "playerdata/account_fixture.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/cells/settle_accounts_item.h"
#include "playerdata/props/prop_info_config.h"
#include "playerdata/rewards/item_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "ui/effects/ui_effect_manager.h"

namespace game {
namespace {

using ItemTools::AddAward;
using ::testing::EndsWith;

class Rewards : public AccountFixture {
protected:
    Rewards() { Account().LoadLevleData(); }

    /// The waiting rewards as "name count".
    static std::vector<std::string> Waiting() {
        // An entry's count is the merged amount, so three equal rings read as one note ending in
        // 3.
        std::vector<std::string> notes;
        for (const auto& [kind, awards] : ItemManager::Instance().dicMayShowInfo) {
            for (const auto& award : awards) notes.push_back(Format("{0} {1}", award->type, award->value));
        }
        return notes;
    }

    /// How many items of that kind lie in the bag.
    static int InBag(AllEquipType kind) {
        // A kind is split into subclasses, each with its own list, so the total has to go through
        // them all.
        int count = 0;
        for (const auto& group : EquipManager::Instance().GetEquipTypeInfo(kind)->baseSubclass) {
            count += Count(group->equipInfos);
        }
        return count;
    }

    // The template is found by the class name, as in UI/UIComp/PropItem_New, so a cell class and
    // its template must be renamed together.
    template <class Cell>
    Ref<Cell> AddCell() {
        return Instantiate(Assets::LoadTemplate("UI/UIComp/" + ClassName<Cell>()), canvas)
            ->template GetComponent<Cell>();
    }

    static std::string PictureOf(Ref<Image> image) { return image->GetSprite()->Address(); }

    const Ref<SceneObject> canvas = Spawn("use: UI/Kit/Window\nwith: {backdrop: UI/Kit/Box}");
};

TEST_F(Rewards, CurrenciesRaiseTheAccountAndPropsStack) {
    const auto changes = Listen<std::string>(MyEventType::UserPropChange);
    const std::pair<const char*, const char*> currencies[] = {
        {"ZuanShi", "UserDiamond"},    {"BaoShi", "UserGem"},          {"JingYan", "UserXP"},
        {"YiNeng", "UserCultivation"}, {"TianFu", "UserTalentEnergy"}, {"JueXingShi", "UserAwakenStone"}};
    // The amounts run from 2 to 7, a different one for each currency, so that a code which raised
    // the wrong entry would show.
    for (int amount = 1; const auto& [code, key] : currencies) {
        AddAward(ItemType::Prop, code, ++amount, "UnKnow", false);
        EXPECT_EQ(Saved(key), ToText(amount)) << code;
    }
    // An unknown source is refused before anything is added: the money is still 300.
    EXPECT_THROW(Props().AddProp("JinBi", 5, "Nowhere"), Error);
    EXPECT_EQ(Account().UserMoney(), 300);

    Props().AddProp("RongHeBaoXiang2", 2, "");
    Props().AddProp("FuHuo", 1, "");
    Props().AddProp("RongHeBaoXiang2", 3, "");
    Props().UseProp("FuHuo", 1);
    // A prop used up is no longer found, and using it again throws, but its entry stays in the
    // record with Number 0.
    EXPECT_FALSE(Props().GetInfo("FuHuo"));
    EXPECT_THROW(Props().UseProp("FuHuo", 1), Error);
    // Three additions and one use; the use that failed announces nothing.
    EXPECT_THAT(*changes, ElementsAre("RongHeBaoXiang2", "FuHuo", "RongHeBaoXiang2", "FuHuo"));
    EXPECT_EQ(Saved("propInfos_Data"), R"({"propInfos":[{"propType":"RongHeBaoXiang2","Number":5,"grade":2},)"
                                       R"({"propType":"FuHuo","Number":0,"grade":1}]})");
    EXPECT_THAT(Waiting(), IsEmpty());

    const auto selected = MakeShared<SelectionEquipInfos>();
    // The selection holds one piece, yet the whole stack of five goes. The second selection has no
    // prop and changes nothing.
    selected->propInfo = MakeShared<PropInfo>("RongHeBaoXiang2", 1, 2);
    Props().RemoveProp({selected, MakeShared<SelectionEquipInfos>()});
    EXPECT_EQ(Saved("propInfos_Data"), R"({"propInfos":[{"propType":"FuHuo","Number":0,"grade":1}]})");
}

TEST_F(Rewards, EveryPropHasItsPicturesAndTexts) {
    const Ref<PropItem_New> cell = AddCell<PropItem_New>();
    for (const auto& [code, row] : ContentManager::Instance().DicPropInfoConfig) {
        ItemTools::SetAwardItemValue(cell, ItemType::Prop, code, 1);
        EXPECT_TRUE(cell->img_icon->GetSprite() && cell->img_bg->GetSprite()) << code;
        // A name whose size is left blank would start or end with a space, which Trim takes off,
        // and the two texts would differ.
        EXPECT_EQ(row->LocalisedName(), Trim(row->LocalisedName())) << "a size is missing in the name of " << code;
        EXPECT_FALSE(Localised(row->desId, 1, 2).empty());
    }
}

TEST_F(Rewards, EquipmentAndJewelsAreGrantedAsOftenAsTheyAreShown) {
    AddAward(ItemType::Equip, "Ring_4_2", 3, "UnKnow", true);
    AddAward(ItemType::Jewel, "A7", 2, "UnKnow", false);
    // The last argument decides about showing alone: the jewels reach the bag but not the waiting
    // list.
    EXPECT_THAT(Waiting(), ElementsAre("Equip_Ornament_Ring_4_2 3"));
    EXPECT_EQ(InBag(AllEquipType::Ornament), 3);
    EXPECT_EQ(InBag(AllEquipType::Jewel), 2);

    const auto& rings = EquipManager::Instance().GetEquipTypeInfo(AllEquipType::Ornament)->baseSubclass[0]->equipInfos;
    // Three rings given in one call are three pieces with their own data, not one piece counted
    // three times.
    EXPECT_NE(ToJson(rings[0]->recoinDataItem), ToJson(rings[1]->recoinDataItem)) << "each draws its own lines";

    // A code with a part missing or without a number throws, while the kind None is merely logged.
    // Neither leaves a waiting reward, so the size stays 1.
    for (const char* name : {"Ring_4", "Ring_x_2"}) EXPECT_ANY_THROW(AddAward(ItemType::Equip, name, 1, "", true));
    AddAward(ItemType::None, "Ring_4_2", 1, "", true);
    EXPECT_TRUE(Logged("没有这个类型"));
    EXPECT_EQ(Waiting().size(), 1u);
}

TEST_F(Rewards, ChestsOpenIntoItemsOfTheirGrade) {
    Props().SetInfo(MakeShared<PropInfo>("BaoXiang2", 4, 3));
    // Three of four chests are opened, which leaves the 1 looked for in the save below.
    Props().UseProp(Props().GetInfo("BaoXiang2", 3), 3);
    EXPECT_THAT(TakeOpenings(), ElementsAre("AwardWindow"));
    int pieces = 0;
    for (const auto& award : ItemManager::Instance().dicMayShowInfo.At(ItemType::Equip)) {
        // The code reads kind_quality_tier, so the tier of 3 is the grade of the chest.
        EXPECT_THAT(award->type, EndsWith("_5_3"));
        pieces += award->value;
    }
    EXPECT_EQ(pieces, 3);
    // Reads the stored text itself and not Saved(), which would show the present state even if
    // nothing had been written. The props are JSON inside JSON, so their quotes are escaped.
    EXPECT_THAT(Preferences::GetString("PlayerSaveData"), ::testing::HasSubstr(R"(\"Number\":1,)"))
        << "the save that holds the items no longer holds their chests";

    // Without this the equipment from the first chests would still be among the waiting rewards.
    ItemManager::Instance().Clear();
    Props().AddProp("RongHeBaoXiang3", 2, "");
    // Fixes the next random draws, so that the chest yields a known jewel.
    Random::Script({1, 1});
    Props().UseProp(Props().GetInfo("RongHeBaoXiang3", 3), 1);
    EXPECT_THAT(Waiting(), ElementsAre("A28 1"));
}

TEST_F(Rewards, WaitingRewardsAreMergedAndTheirCellsReused) {
    ItemManager& items = ItemManager::Instance();
    const Ref<SceneObject> list = Spawn("rect: stretch", canvas);
    AddAward(ItemType::Prop, "JinBi", 1000, "GameOver", true);
    AddAward(ItemType::Equip, "Gun_4_2", 1, "", true);
    AddAward(ItemType::Jewel, "A1", 1, "", true);
    AddAward(ItemType::Prop, "JinBi", 500, "GameOver", true);
    // Four rewards make three cells, because the gold is merged: 1000 + 500 is shown as x1.5K and
    // handed to the details as 1500.
    ASSERT_EQ(items.Show(list), 3);
    RunSeconds(1);
    EXPECT_EQ(list->At<Text>("Prop/num")->GetText(), "x1.5K");
    EXPECT_EQ(list->At<Text>("Equip/juLevel/levelText")->GetText(), "T2");
    EXPECT_THAT(PictureOf(list->At<Image>("Equip/icon")), EndsWith("Weapon_Gun_2.png"));
    list->At<Button>("Prop/icon")->Press();
    EXPECT_THAT(TakeOpenings(), ElementsAre(::testing::StartsWith("ChooseEquipPopUpWindow 2")));
    EXPECT_EQ(NotedWindow::lastValues.Get<Shared<PropInfo>>(1)->Number, 1500);
    list->At<Button>("Equip/icon")->Press();
    EXPECT_EQ(NotedWindow::lastValues.Get<Shared<EquipInfos>>(1)->quality, 4);

    items.Close();
    RunSeconds(0.3f);
    items.Clear();
    // Clearing empties the list of rewards but keeps the cells, switched off, for the next
    // showing.
    EXPECT_FALSE(items.MayShowIsExist() || list->At("Prop")->IsActive());
    AddAward(ItemType::Prop, "FuHuo", 2, "", true);
    EXPECT_EQ(items.Show(list), 1);
    RunSeconds(1);
    // Still three children: the new reward took over the old prop cell and did not add a fourth.
    EXPECT_EQ(list->ChildCount(), 3);
    // The reused cell must be back at full size after having been closed.
    EXPECT_EQ(list->At("Prop/icon")->LocalScale().x, 1);

    items.Clear();
    list->Destroy();
    // Lets the destruction take effect before the next showing looks for its cells.
    RunFrames();
    AddAward(ItemType::Prop, "FuHuo", 2, "", true);
    EXPECT_EQ(items.Show(canvas), 1) << "cells that went with their window are made anew";
}

TEST_F(Rewards, TheSharedCellChangesOnlyWhatItIsTold) {
    const Ref<PropItem_New> cell = AddCell<PropItem_New>();
    cell->InitItemData({.itemsType = ItemType::Prop,
                        .itemName = "ZuanShi",
                        .NumOrLevel = "60",
                        .levelOrNum_txt = "x",
                        .showItemUIType = ShowItemUIType::None,
                        .isClaim = "1"},
                       1001);
    // Sets a single field; the label below still reads x60, so what is left out stays as it was.
    cell->ChangeState({.IsSelected = "1"});
    cell->OnClickItem();
    EXPECT_TRUE(cell->obj_Selected->IsActive() && cell->gird_FX->Find("FX_UI_zb_xuanzhong"));
    EXPECT_EQ(cell->txt_levelAndNum->GetText(), "x60");
    // While the reward can be claimed, a tap does not open the details.
    EXPECT_THAT(TakeOpenings(), IsEmpty());

    cell->ChangeState({.isClaim = "0"});
    cell->GetComponent<Button>()->Press();
    EXPECT_EQ(cell->gird_FX->ChildCount(), 0);
    EXPECT_EQ(TakeOpenings().size(), 1u) << "once claimed, a tap shows the details";

    ItemTools::SetAwardItemValue(cell, ItemType::Equip, "Shoe_5_3", 1, false, 9);
    // The two labels are joined so that a stray count in either would show: nothing but the tier
    // may appear.
    EXPECT_EQ(cell->txt_levelAndNum->GetText() + cell->txt_jie->GetText(), "T3");
    EXPECT_TRUE(cell->gird_FX->Find(UIEffectTools::EquipGrade5 + "3"));

    ItemTools::SetAwardItemValue(cell, ItemType::Prop, "JinBi", 7, true, 0, false, true);
    cell->OnClickItem();
    EXPECT_EQ(cell->txt_levelAndNum->GetText(), "7");
    EXPECT_TRUE(cell->obj_showX2->IsActive());
    // The cell has been an item with a selection, a tier and an effect by now, and none of these
    // may linger on the gold.
    EXPECT_FALSE(cell->obj_Selected->IsActive() || cell->img_jie->Object()->IsActive() || cell->uifx);
    EXPECT_THAT(TakeOpenings(), IsEmpty());

    // With no item name the cell stands for an empty slot: the placeholder takes the place of the
    // icon.
    cell->InitItemData({.itemsType = ItemType::Equip, .nullIcon_img = "empty_Shoe"});
    EXPECT_TRUE(cell->img_nullIcon->Object()->IsActive());
    EXPECT_FALSE(cell->img_icon->Object()->IsActive());
}

TEST_F(Rewards, TheSmallCellOffersJewelsForCombining) {
    const Ref<SettleAccountsItem> cell = AddCell<SettleAccountsItem>();
    cell->Init();
    const Shared<EquipInfos> jewel = ItemTools::MakeJewel("A5");
    std::vector<int> counts;
    const auto show = [&](int count) {
        cell->ShowCombinJewel(
            jewel, count, false, 0, [&](Shared<EquipInfos>, int n, Ref<SceneObject>) { counts.push_back(n); }, nullptr);
        return cell->objUpgrade->IsActive();
    };
    // Two jewels are too few for the upgrade mark and three are enough. At jurisdiction 10 even
    // four do not bring it up.
    EXPECT_FALSE(show(2));
    EXPECT_TRUE(show(3));
    jewel->jurisdiction = 10;
    EXPECT_FALSE(show(4));
    // This tap reports the 4 of the latest showing. The next one finds the cell already selected
    // and reports nothing, so counts holds one value.
    cell->OnClickIconCB();
    cell->objSelect->SetActive(true);
    cell->OnClickIconCB();
    EXPECT_THAT(counts, ElementsAre(4));

    cell->Show(ItemTools::MakeEquip("Gun_4_1"), true, 0);
    cell->OnClickIconCB();
    EXPECT_EQ(TakeOpenings().size(), 1u);
    // Held here so that its state can still be read after the cell is switched off, which has to
    // end the effect.
    const Shared<UIFXHander> glow = cell->uIFX_Equip;
    cell->Object()->SetActive(false);
    EXPECT_TRUE(glow->isComp);

    const auto drop = MakeShared<DropInfo>();
    drop->Name = DropType::Jewel;
    cell->ChapterShow(drop);
    // A jewel drop is not shown by this path: it is logged, and the tier picture stays hidden.
    EXPECT_TRUE(Logged("不处理这个类型的掉落:Jewel"));
    EXPECT_FALSE(cell->_juLevelImage->Object()->IsActive());
}

TEST_F(Rewards, TheBulkWindowUsesAsManyAsAreChosen) {
    Ref<SceneObject> content;
    // Adds five of the prop and opens the window on that stack. It also points content at the new
    // window, so it has to run before press.
    const auto open = [&](const char* code) {
        Props().AddProp(code, 5, "");
        content = UIManager::OpenUIWindow("BatchUseWindow", nullptr, true, {Props().GetInfo(code)})
                      ->Object()
                      ->At("BackGround/Content");
    };
    // Returns the chosen number after the presses, which lets the limits be checked in one line.
    const auto press = [&](const char* button, int times = 1) {
        while (times-- > 0) content->At<Button>(button)->Press();
        return content->At<Text>("Selection/numText")->GetText();
    };
    open("TianFuQiu2");
    EXPECT_EQ(content->At<Text>("nameText")->GetText(), "Medium Talent Orb");
    // The choice stays within 1 and the stack of 5: one step down from 1 stays at 1, and nine
    // steps up stop at 5.
    EXPECT_EQ(press("Selection/leftBtn"), "1");
    EXPECT_EQ(press("Selection/rightBtn", 9), "5");
    EXPECT_EQ(press("Selection/leftBtn", 2), "3");
    // The second press must not use anything more: 3 orbs of 1000 are gone, 2 are left, and the
    // award window opened once.
    press("useBtn", 2);
    EXPECT_EQ(Account().UserTalentEnergy(), 3000);
    EXPECT_EQ(Props().GetInfo("TianFuQiu2")->Number, 2);
    EXPECT_THAT(Waiting(), ElementsAre("TianFu 3000"));
    EXPECT_THAT(TakeOpenings(), ElementsAre("AwardWindow"));

    open("NanGua");
    press("Selection/maxBtn");
    press("useBtn");
    // The starting 300 and five times 100.
    EXPECT_EQ(Account().UserMoney(), 800);
}

TEST_F(Rewards, OnlyUnknownDropsAreLogged) {
    // Both drops map to None, but experience does so silently. The log is therefore checked before
    // the unknown value is tried.
    EXPECT_EQ(ItemTools::DropNameToType(DropType::Experience), ItemType::None);
    EXPECT_FALSE(Logged("没处理的掉落"));
    EXPECT_EQ(ItemTools::DropNameToType(static_cast<DropType>(34)), ItemType::None);
    EXPECT_TRUE(Logged("没处理的掉落:34"));
}

TEST_F(Rewards, TheHerosTotalsFollowTheWornLines) {
    UserInfo totals;
    // The two lines for 10008 do not add up: 50 followed by 25 ends at 0.25, not 0.75. The last id
    // changes neither of the totals compared below.
    for (const auto& [id, value] : {std::pair{10003, 100.f}, {10005, 20.f}, {10008, 50.f}, {10008, 25.f}, {9, 1.f}}) {
        totals.Apply(id, value);
    }
    EXPECT_FLOAT_EQ(totals.atk, 120);
    EXPECT_FLOAT_EQ(totals.critOdds, 0.25f);
    EXPECT_GT(UserDataManager::GetUserData().atk, 0) << "a new player holds a gun";
}

}  // namespace
}  // namespace game
