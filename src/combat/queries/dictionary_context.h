#pragma once

#include <optional>

#include "foundation/prelude.h"

namespace game {

/// The named values that one action of a running skill hands to the next.
class DictionaryContext {
public:
    void Set(const std::string& key, Any v) { dictionary[key] = std::move(v); }

    /// Nothing if the key is missing or holds nothing; throws if it holds another type.
    template <class T>
    std::optional<T> Get(const std::string& key) const {
        const Any* value = dictionary.Find(key);
        return value && !value->IsNull() ? std::optional<T>(value->Get<T>()) : std::nullopt;
    }

    OrderedMap<std::string, Any> dictionary;
};

}  // namespace game
