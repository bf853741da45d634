/*
 * Carries out the steps of a drop roll with weighted pickers. The pickers hold positions in a list
 * and not the entries, so equal entries keep separate chances. Certain drops are added as copies,
 * while drawn ones are the table's own objects.
 */
#include "level/drops/drop_draws.h"

#include "foundation/collections/weight_random.h"

namespace game::draws {

namespace {

WeightRandom<int> PickerOf(const Shared<DropList>& entries, const Bonuses& bonuses = {}) {
    WeightRandom<int> picker;
    for (int i = 0; entries && i < Count(*entries); ++i) {
        // The bonus goes to every entry of the kind: odds of 20 with a bonus of 5 weigh 25. An
        // absent list gives an empty picker.
        const DropInfo& entry = *entries->at(i);
        picker.AddValue(i, entry.Odds + bonuses.ValueOr(entry.Name, 0));
    }
    picker.ResetWeight();
    return picker;
}

}  // namespace

void AddCertain(DropList& results, const Shared<DropList>& entries) {
    if (!entries) return;
    for (const Shared<DropInfo>& entry : *entries) {
        if (!entry->Must) continue;
        // A copy, so that changing a result leaves the table alone. The constructor takes three
        // values; the odds and config index follow by hand, and Must is not carried over.
        const auto copy = MakeShared<DropInfo>(entry->Name, entry->Grade, entry->Jurisdiction);
        copy->Odds = entry->Odds;
        copy->strConfigIndex = entry->strConfigIndex;
        results.push_back(copy);
    }
}

int HowMany(const Shared<std::vector<DropNumber>>& choices) {
    WeightRandom<int> picker;
    for (int i = 0; choices && i < Count(*choices); ++i) picker.AddValue(i, choices->at(i).odds);
    picker.ResetWeight();
    // With absent or weightless choices this throws, so the list is not touched below.
    const int chosen = picker.RandomAndExclude();
    return choices->at(chosen).dropNumber;
}

void AddDistinct(DropList& results, const Shared<DropList>& entries, int count, const Bonuses& bonuses) {
    WeightRandom<int> picker = PickerOf(entries, bonuses);
    for (int draw = 0; draw < count; ++draw) {
        // Excluding the drawn position keeps it from coming up again, though two equal entries can
        // both be drawn.
        const int drawn = picker.RandomAndExclude();
        results.push_back(entries->at(drawn));
    }
}

void AddRepeating(DropList& results, const Shared<DropList>& entries, int count) {
    if (!entries) return;
    WeightRandom<int> picker = PickerOf(entries);
    for (int draw = 0; draw < count; ++draw) results.push_back(entries->at(picker.Random()));
}

}  // namespace game::draws
