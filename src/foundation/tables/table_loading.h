#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/tables/base_content.h"

// How `ContentManager` turns a table's text into rows. None of it needs a row class's definition.
namespace game::tables {

using RowVisitor = std::function<void(const RowData&)>;

/// Visits the rows below the header. An error is passed on with the table's name and the row's number in front.
void ForEachRow(std::string_view bytes, const std::string& tableName, const RowVisitor& visit);
/// The same for the table at an address, which a hot update may have replaced.
void ForEachRowAt(const std::string& path, const RowVisitor& visit);
std::string ReadResourceTable(const std::string& path);
[[noreturn]] void ThrowMissingRow(const std::type_info& rowPointer, const std::string& key);

template <class Row>
RowVisitor RowAdder(IntTable<Row>& table, RowParser<Row> parse) {
    return [&table, parse](const RowData& cells) {
        ParsedRow<Row> parsed = parse(cells);
        table.Add(parsed.id, std::move(parsed.row));
    };
}

template <class Row>
RowVisitor RowAdder(TextTable<Row>& table, RowParser<Row> parse) {
    return [&table, parse](const RowData& cells) {
        ParsedRow<Row> parsed = parse(cells);
        const std::string& key = cells.Text(0);
        if (table.Contains(key)) return Log::Error("ContentManager::存在相同key:" + key);
        table.Add(key, std::move(parsed.row));
    };
}

template <class Key, class Row>
OrderedMap<Key, Shared<Row>> LoadTable(const std::string& path, RowParser<Row> parse,
                                       const Action<const OrderedMap<Key, Shared<Row>>&>& over = {}) {
    OrderedMap<Key, Shared<Row>> table;
    ForEachRowAt(path, RowAdder(table, parse));
    over(table);
    return table;
}

template <class Row>
TextTable<Row> LoadLoggedTable(const std::string& path, RowParser<Row> parse,
                               const Action<const TextTable<Row>&>& over = {}) {
    Log::Info("[ContentManager] load:" + path);
    TextTable<Row> table = LoadTable<std::string, Row>(path, parse, over);
    Log::Info("[ContentManager] load complete:" + path);
    return table;
}

}  // namespace game::tables
