/*
 * Holds granted rewards until a popup shows them, and recycles the cells that display them.
 * AddItemInfo queues, Show takes a cell for each reward from the idle ones or creates it, Close
 * animates the cells, and Clear empties the queue and makes the cells idle again. Show leaves the
 * queue as it is, so a second call without Clear would show the same rewards again.
 */
#include "playerdata/rewards/item_manager.h"

#include "foundation/assets/res_mgr.h"
#include "foundation/tables/content_help.h"
#include "foundation/util/method_extend.h"
#include "level/loading/loading_manager.h"
#include "playerdata/cells/item_base.h"
#include "playerdata/rewards/item_tools.h"
#include "screens/lobby/main_scene_fx.h"
#include "screens/lobby/universal_dialog.h"

namespace game {

namespace {

void FlyToCurrencyBar(const std::string& code) {
    const Ref<MainSceneFX> effects = MainSceneFX::Instance();
    // Nothing flies without a MainSceneFX or while the current scene is GameScene.
    if (!effects || LoadingManager::Instance().curScene == SceneType::GameScene) return;
    if (code == ItemTools::JinBi) effects->AddCoinsFX(TokenType::Gold);
    if (code == ItemTools::ZuanShi) effects->AddCoinsFX(TokenType::Diamond);
    if (code == ItemTools::BaoShi) effects->AddCoinsFX(TokenType::Gem);
}

}  // namespace

void ItemManager::Init() { Object()->KeepAcrossScenes(); }

void ItemManager::AddItemInfo(const Shared<ItemBaseInfo>& baseInfo) {
    isExist = true;
    auto& waiting = dicMayShowInfo[baseInfo->setting.itemType];
    // Rewards merge within one kind: 100 JinBi and then 50 become a single entry of 150.
    if (const auto same = Find(waiting, [&](const auto& award) { return award->type == baseInfo->type; })) {
        same->value += baseInfo->value;
    } else {
        waiting.push_back(baseInfo);
    }
}

int ItemManager::Show(Ref<SceneObject> parent) {
    int shown = 0;
    for (const auto& [kind, awards] : dicMayShowInfo) {
        for (const Shared<ItemBaseInfo>& award : awards) {
            const Ref<ItemBase> cell = GetItem(kind);
            cell->Show(award, parent);
            // Close and Clear reach the shown cells only through this list.
            dicUseItmes[kind].push_back(cell);
            ++shown;
            FlyToCurrencyBar(award->type);
        }
    }
    return shown;
}

void ItemManager::Close() {
    for (const auto& [kind, cells] : dicUseItmes) {
        for (const Ref<ItemBase>& cell : cells) {
            if (cell) cell->PlayClosing();
        }
    }
}

void ItemManager::Clear() {
    isExist = false;
    for (const auto& [kind, cells] : dicUseItmes) {
        for (const Ref<ItemBase>& cell : cells) {
            // A cell may have been destroyed together with its parent.
            if (cell) SetItem(kind, cell);
        }
    }
    // Left in this list, the cells would be made idle a second time by the next Clear, and one
    // cell could then serve two rewards.
    dicUseItmes.Clear();
    dicMayShowInfo.Clear();
}

Ref<ItemBase> ItemManager::GetItem(ItemType key) {
    Cells& idle = DicItmes[key];
    // An idle cell stays under its last parent, and goes when that does.
    std::erase_if(idle, [](const Ref<ItemBase>& cell) { return !cell; });
    if (idle.empty()) {
        // A new cell starts under the manager's own object, and its Show receives the real parent.
        const Ref<ItemBase> cell = Instantiate(CreatorItem(key), Object());
        cell->Object()->SetName(EnumName(key));
        return cell;
    }
    const Ref<ItemBase> cell = idle.front();
    RemoveAt(idle, 0);
    return cell;
}

Ref<ItemBase> ItemManager::CreatorItem(ItemType key) {
    // Jewels use the base template, although they are queued as EquipItemInfo.
    const char* address = key == ItemType::Equip ? "UI/UIComp/UniversalEquipItem" : "UI/UIComp/UniversalBaseItem";
    return ResMgr::LoadAsset<SceneObject>(address)->GetComponent<ItemBase>();
}

void ItemManager::SetItem(ItemType key, Ref<ItemBase> cell) {
    cell->Hide();
    DicItmes[key].push_back(cell);
}

Ref<PanelTitle> ItemManager::PanelTitle() {
    // Looked up only while no bar is set, and then kept for later calls.
    if (!panelTitle && UniversalDialog::Instance()) panelTitle = UniversalDialog::Instance()->panelTitle;
    return panelTitle;
}

Shared<PropInfoConfig> ItemManager::GetViewItemInfo(const std::string& type) {
    return ContentHelp::FindDicPropInfoConfig(type);
}

}  // namespace game
