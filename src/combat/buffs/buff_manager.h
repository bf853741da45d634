#pragma once

#include "combat/buffs/buff_info.h"
#include "foundation/singletons/base_singlton.h"

namespace game {

/// Holds the buff assets by name, for the whole process.
class BuffManager : public BaseSinglton<BuffManager> {
public:
    /// Starts afresh from the assets labelled "BuffInfo".
    static void LoadBuffInfo(Action<> complete = {});
    /// Of two with one name the first stays.
    static void Register(Shared<BuffInfo> buff);

    /// Throws if there is none of that name.
    static Shared<BuffInfo> GetBuffInfo(const std::string& name);
    /// Nothing if there is none of that name.
    static Shared<BuffInfo> FindBuffInfo(const std::string& name) { return m_cahceBuffInfos.ValueOr(name, nullptr); }
    static const OrderedMap<std::string, Shared<BuffInfo>>& All() { return m_cahceBuffInfos; }

    /// The word for a quality from 1 to 3.
    static std::string BuffGetNameGrade(int quality);

private:
    static inline OrderedMap<std::string, Shared<BuffInfo>> m_cahceBuffInfos;
    RESETS_STATIC_MEMBERS("BuffManager", [] { m_cahceBuffInfos.Clear(); });
};

}  // namespace game
