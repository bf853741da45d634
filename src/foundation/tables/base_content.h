#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"

/// Lets `ContentManager` load the start-up and per-level tables of a row class. Goes in that class's source file.
#define REGISTER_ROW(Row) AT_STARTUP(::game::tables::rowParser<Row> = &::game::tables::ParseRow<Row>)

namespace game {

/// The cells of one table row, by column. A missing column, or a cell that does not parse, throws.
class RowData {
public:
    RowData(std::vector<std::string> cells) : cells(std::move(cells)) {}
    RowData(std::initializer_list<std::string> cells) : cells(cells) {}

    int Size() const { return Count(cells); }
    const std::string& Text(int column) const;
    int Int(int column) const { return ParseInt(Text(column)); }
    std::int64_t Int64(int column) const { return ParseInt64(Text(column)); }
    float Float(int column) const { return ParseFloat(Text(column)); }
    /// From "true" or "false".
    bool Bool(int column) const { return ParseBool(Text(column)); }
    /// From a member's name or number.
    template <NamedEnum E>
    E Enum(int column) const {
        return ParseEnum<E>(Text(column));
    }

    // A cell that lists values, split at every separator.
    std::vector<std::string> Texts(int column, char separator) const { return Split(Text(column), separator); }
    std::vector<int> Ints(int column, char separator) const;
    std::vector<float> Floats(int column, char separator) const;

private:
    std::vector<std::string> cells;
};

/// Base of every table row.
class BaseContent {
public:
    virtual ~BaseContent() = default;

    /// Reads the row's cells. This one takes `Id` from column 0, so the row of a text-keyed table does not call it.
    virtual void FormatTxtData(const RowData& rowData) { Id = rowData.Int(0); }
    void FormatTxtData(std::string rowKey) { key = std::move(rowKey); }

    int Id = 0;
    std::string key;
};

/// Rows by `Id`, in file order.
template <class Row>
using IntTable = OrderedMap<int, Shared<Row>>;
/// Rows by their first cell, in file order.
template <class Row>
using TextTable = OrderedMap<std::string, Shared<Row>>;

namespace tables {

/// A parsed row, and the id that it is filed under.
template <class Row>
struct ParsedRow {
    Shared<Row> row;
    int id;
};

template <class Row>
using RowParser = ParsedRow<Row> (*)(const RowData&);

template <class Row>
ParsedRow<Row> ParseRow(const RowData& rowData) {
    const Shared<Row> row = MakeShared<Row>();
    static_cast<BaseContent&>(*row).FormatTxtData(rowData);
    return {row, row->Id};
}

/// Through this the holder makes rows of classes that it knows only by name.
template <class Row>
inline RowParser<Row> rowParser = nullptr;

}  // namespace tables

}  // namespace game
