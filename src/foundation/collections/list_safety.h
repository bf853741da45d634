#pragma once

#include "foundation/prelude.h"

namespace game {

/// A list that may change while it is walked: the walk goes over a snapshot, which is refilled only after a change.
/// Two walks over one list must not be nested.
template <class V>
class ListSafety {
public:
    ListSafety() : ListSafety(MakeShared<std::vector<V>>()) {}
    explicit ListSafety(Shared<std::vector<V>> list) : m_list(std::move(list)) {
        if (!m_list) throw Error("missing argument: list");
    }

    /// The snapshot, for walking.
    const std::vector<V>& TempList() {
        if (m_updateFlag) m_tempList = *m_list;
        m_updateFlag = false;
        return m_tempList;
    }

    /// The live list, for looking things up.
    const std::vector<V>& List() const { return *m_list; }

    void Add(V v) {
        m_list->push_back(std::move(v));
        m_updateFlag = true;
    }

    /// Removes the first equal element, if there is one.
    void Remove(const V& v) {
        RemoveFirst(*m_list, v);
        m_updateFlag = true;
    }

    void RemoveAt(int i) {
        engine::RemoveAt(*m_list, i);
        m_updateFlag = true;
    }

    void Clear() {
        m_list->clear();
        m_updateFlag = true;
    }

private:
    Shared<std::vector<V>> m_list;
    std::vector<V> m_tempList;
    bool m_updateFlag = true;
};

}  // namespace game
