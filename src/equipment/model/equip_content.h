#pragma once

#include "equipment/model/equip_txt.h"

namespace game {

class EquipAsset;

/// The equipment's configuration: the attribute entries and a table of rows for each subclass.
class EquipContent {
public:
    /// Blocks. The manager must already hold this object, since item rows look their attributes up through it.
    void LoadData(const Action<>& callBack);

    /// A bad row is logged and ends the table; the rows before it are kept.
    template <class Row>
    static IntTable<Row> ReadDateTableToDic(const Shared<TextAsset>& text, const Action<>& /*action*/ = {}) {
        IntTable<Row> table;
        ForEachRow(text, [&table](const RowData& cells) {
            const auto [row, id] = tables::ParseRow<Row>(cells);
            table.Add(id, row);
        });
        return table;
    }

    Shared<EquipAsset> equipAsset;
    OrderedMap<std::string, IntTable<EquipTxt>> DicEquipConfig;
    IntTable<EquipDataentryTxt> DicEquipDataentryConfig;

private:
    static void ForEachRow(const Shared<TextAsset>& text, const std::function<void(const RowData&)>& read);
};

}  // namespace game
