#pragma once

#include "level/drops/drop_info.h"

/// The steps of a roll. Each appends to `results`.
namespace game::draws {

/// Extra weight for the entries of a kind.
using Bonuses = OrderedMap<DropType, int>;

/// Copies of the entries that always drop.
void AddCertain(DropList& results, const Shared<DropList>& entries);
/// One of the counts, by weight. Throws if none has any.
int HowMany(const Shared<std::vector<DropNumber>>& choices);
/// `count` different entries. Throws if too few have a weight.
void AddDistinct(DropList& results, const Shared<DropList>& entries, int count, const Bonuses& bonuses = {});
/// `count` entries, which may repeat. Nothing if the list is absent.
void AddRepeating(DropList& results, const Shared<DropList>& entries, int count);

}  // namespace game::draws
