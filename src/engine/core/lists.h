#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

/// The position of the first equal element, or -1.
template <class List, class T>
int IndexOf(const List& list, const T& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Throws if there is no such position.
template <class T>
void RemoveAt(std::vector<T>& list, int index) {
    (void)list.at(index);
    list.erase(list.begin() + index);
}

/// Returns whether there was an equal element.
template <class T, class U>
bool RemoveFirst(std::vector<T>& list, const U& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) RemoveAt(list, index);
    return index >= 0;
}

}  // namespace engine
