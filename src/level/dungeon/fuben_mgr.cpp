/*
 * Turns the four buttons of a panel into dungeon starts. Awake gives each button its number, and
 * LoadScene looks that number up, records the dungeon's type in GlobalData, loads the scene and
 * clears the counts for a new run.
 */
#include "level/dungeon/fuben_mgr.h"

#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "level/dungeon/global_data.h"

namespace game {

REGISTER_COMPONENT(FubenMgr);

namespace {

struct Dungeon {
    FubenType type;
    const char* scene;
};

// In the order of the buttons. The second and third share a scene, so only the recorded type tells
// them apart.
constexpr std::array<Dungeon, 4> kDungeons{{{FubenType::Jinbi, "DiXiaJinKu"},
                                            {FubenType::Jingyan, "GameScene_2"},
                                            {FubenType::Zhuangbei, "GameScene_2"},
                                            {FubenType::Solo, "GameScene_3"}}};

}  // namespace

void FubenMgr::Describe(Fields& fields) {
    fields("fubenPopup", fubenPopup);
    fields("fBtn_1", fBtn_1);
    fields("fBtn_2", fBtn_2);
    fields("fBtn_3", fBtn_3);
    fields("fBtn_4", fBtn_4);
    fields("closeBtn", closeBtn);
}

void FubenMgr::Awake() {
    closeBtn->onClick += {this, &FubenMgr::Hide};
    // Each handler copies the number when it is made, so `fBtn_3` keeps 3 while the counter moves
    // on.
    for (int number = 1; const Ref<Button>& button : {fBtn_1, fBtn_2, fBtn_3, fBtn_4}) {
        button->onClick += {this, [this, index = number++] { LoadScene(index); }};
    }
}

void FubenMgr::LoadScene(int fubenIndex) {
    // Numbers outside 1 to 4 make `at` throw.
    const Dungeon& dungeon = kDungeons.at(fubenIndex - 1);
    GlobalData& data = GlobalData::Instance();
    data.fubenType = dungeon.type;
    Scenes::Load(dungeon.scene);
    data.Reset();
    data.isFuben = true;
    Hide();
}

}  // namespace game
