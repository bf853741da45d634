/*
 * Linear searches that hand back the list's own shared records, not copies of them, so a change to
 * a result shows in the list too.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "foundation/prelude.h"

/// Searches in lists of shared records. No match gives nothing.
namespace game::EquipTools {

template <class T, class Test>
Shared<T> FirstWhere(const std::vector<Shared<T>>& list, Test test) {
    const auto found = std::find_if(list.begin(), list.end(), test);
    return found == list.end() ? nullptr : *found;
}

// Walks from the back, so of several matches the one nearest the end wins.
template <class T, class Test>
Shared<T> LastWhere(const std::vector<Shared<T>>& list, Test test) {
    const auto found = std::find_if(list.rbegin(), list.rend(), test);
    return found == list.rend() ? nullptr : *found;
}

// Keeps the list's order; no match gives an empty vector.
template <class T, class Test>
std::vector<Shared<T>> AllWhere(const std::vector<Shared<T>>& list, Test test) {
    std::vector<Shared<T>> matches;
    std::copy_if(list.begin(), list.end(), std::back_inserter(matches), test);
    return matches;
}

}  // namespace game::EquipTools
