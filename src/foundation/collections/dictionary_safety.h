#pragma once

#include "foundation/prelude.h"

namespace game {

/// A map that may change while it is walked: the walk goes over a snapshot, which is refilled only after a change.
/// Two walks over one map must not be nested.
template <class K, class V>
class DictionarySafety {
public:
    DictionarySafety() : DictionarySafety(MakeShared<OrderedMap<K, V>>()) {}
    explicit DictionarySafety(Shared<OrderedMap<K, V>> dictionary) : m_dictionary(std::move(dictionary)) {
        if (!m_dictionary) throw Error("missing argument: dictionary");
    }

    /// The snapshot, for walking.
    const OrderedMap<K, V>& TempDictionary() {
        if (m_updateFlag) m_tempDic = *m_dictionary;
        m_updateFlag = false;
        return m_tempDic;
    }

    /// The live map, for looking things up.
    const OrderedMap<K, V>& Dictionary() const { return *m_dictionary; }

    /// Throws if the key is taken.
    void Add(const K& k, V v) {
        m_dictionary->Add(k, std::move(v));
        m_updateFlag = true;
    }

    void Remove(const K& k) {
        m_dictionary->Remove(k);
        m_updateFlag = true;
    }

    /// For setting an entry.
    V& operator[](const K& key) {
        m_updateFlag = true;
        return (*m_dictionary)[key];
    }

private:
    Shared<OrderedMap<K, V>> m_dictionary;
    OrderedMap<K, V> m_tempDic;
    bool m_updateFlag = true;
};

}  // namespace game
