#pragma once

#include "combat/buffs/offers/get_buff_info.h"
#include "foundation/tables/base_content.h"

namespace game {

/// A buff that can be offered. The pools name these rows.
class BuffInfoConf : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    std::string strBuffName;
    int iOdds = 0;
    /// What doubling its power gives: "Z_..." takes its place; of "this*another" the second is added to it.
    std::string strDoublePowerBuffName;
};

/// Where a buff's asset lies.
class BuffInfoShotp : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    std::string strName;
    std::string strPath;
};

/// The pools of one level, under the key "GetBuff_<chapter>_<level>".
class GetBuffConfig : public BaseContent {
public:
    /// From keys of `BuffInfoConf` joined by "*". An unknown one is logged and left out.
    static void ParseGetBuff(const std::string& s, std::vector<GetBuff>& fl);

    void FormatTxtData(const RowData& row) override;

    int iChapter = 0;
    int iLevel = 0;
    Shared<GetBuffInfo> buffInfos = MakeShared<GetBuffInfo>();
};

}  // namespace game
