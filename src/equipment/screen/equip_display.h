#pragma once

#include "engine/widgets/button.h"
#include "equipment/model/equip_infos.h"

/// What the equipment screens have in common.
namespace game::EquipDisplay {

/// Shows or hides the object that a widget is on.
inline void SetShown(Ref<Component> widget, bool shown) { widget->Object()->SetActive(shown); }

/// The button at `path` below the screen, whose taps now go to the screen's `OnBtnClick`.
template <class Screen>
Ref<Button> BindButton(Screen* screen, std::string_view path) {
    const Ref<Button> button = screen->Object()->template At<Button>(path);
    button->onClick += {screen, [screen, button] { screen->OnBtnClick(button); }};
    return button;
}

void PlaySound(int id);
/// Puts the text of that key in the top tip.
void ShowTip(int key);

/// "+12.5%"
std::string Amount(const EquipDataItem& line);
/// A jewel's first base line, as "Attack +12.5%"; empty if it has none.
std::string JewelBonus(const Shared<EquipInfos>& jewel);
/// The name of an item's preview model.
std::string ModelName(const Shared<EquipInfos>& item);

EquipLines LinesOfType(const EquipLines& lines, DataItemType type);
/// The power of the item together with the jewels in the open sockets of its slot.
int PowerWithJewels(const Shared<EquipInfos>& item);

/// An exchange sort, which decides the order of equal tiers too. `comesFirst` compares two tiers.
template <class Order>
void SortByTier(EquipList& items, Order comesFirst) {
    for (int i = 0; i < Count(items); ++i) {
        for (int j = i + 1; j < Count(items); ++j) {
            if (comesFirst(items.at(j)->jurisdiction, items.at(i)->jurisdiction)) std::swap(items.at(i), items.at(j));
        }
    }
}

/// Jewels by their index, in the order in which each index first comes.
using JewelGroups = OrderedMap<std::string, EquipList>;
JewelGroups GroupByIndex(const EquipList& jewels);

/// Copies `pattern` beside itself until there are `count` rows, and hides them all.
void PrepareRows(std::vector<Ref<SceneObject>>& rows, Ref<SceneObject> pattern, int count);

}  // namespace game::EquipDisplay
