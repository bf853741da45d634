#pragma once

#include <vector>

#include "foundation/singletons/base_singlton.h"
#include "playerdata/rewards/item_base_info.h"

namespace game {

class ItemBase;
class PanelTitle;
class PropInfoConfig;

/// The rewards that wait for the rewards popup, and the cells in which it shows them.
class ItemManager : public BaseSinglton<ItemManager> {
public:
    using Cells = std::vector<Ref<ItemBase>>;

    void Init() override;

    /// Queues a reward; equal ones are added up.
    void AddItemInfo(const Shared<ItemBaseInfo>& baseInfo);
    bool MayShowIsExist() const { return isExist; }

    /// Puts a cell for each waiting reward under `parent`, and returns how many. They wait until `Clear`.
    int Show(Ref<SceneObject> parent);
    /// Plays the cells' closing animation.
    void Close();
    /// Forgets the rewards and takes the cells back.
    void Clear();

    /// An idle cell of that kind, or a new one.
    Ref<ItemBase> GetItem(ItemType key);
    /// The template of that kind's cells.
    static Ref<ItemBase> CreatorItem(ItemType key);
    void SetItem(ItemType key, Ref<ItemBase> cell);

    /// The currency bar that rewards fly to: the one that was set, or else the lobby's.
    Ref<game::PanelTitle> PanelTitle();
    void SetPanelTitle(Ref<game::PanelTitle> value) { panelTitle = value; }

    static Shared<PropInfoConfig> GetViewItemInfo(const std::string& type);

    OrderedMap<ItemType, Cells> DicItmes;  ///< Idle.
    OrderedMap<ItemType, Cells> dicUseItmes;
    OrderedMap<ItemType, std::vector<Shared<ItemBaseInfo>>> dicMayShowInfo;
    bool isExist = false;  ///< Something is waiting.

private:
    Ref<game::PanelTitle> panelTitle;
};

}  // namespace game
