#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/prelude.h"

namespace game {

/// The cells of a table, without its header. A missing row or column throws.
class DataTable {
public:
    using Row = std::vector<std::string>;

    // An empty cell gives the default, and one that does not parse throws.
    std::string GetString(int row, int col, std::string defaultValue = {}) const;
    bool GetBool(int row, int col, bool defaultValue = false) const;
    int GetInt(int row, int col, int defaultValue = 0) const;
    std::int64_t GetLong(int row, int col, std::int64_t defaultValue = 0) const;
    /// Gives the default for any cell that is not a number.
    float GetFloat(int row, int col, float defaultValue = 0) const;
    /// From "x_y"; zero for any other number of pieces.
    Vec2 GetVector2(int row, int col) const;

    std::vector<Row> rows;

private:
    const std::string& Cell(int row, int col) const { return rows.at(row).at(col); }
};

/// The special characters of the table format.
class CsvFileCommon {
public:
    char Delimiter = '\t';
    char Quote = '"';
};

/// What an empty line at the start of a row stands for.
enum class EmptyLineBehavior { NoColumns, EmptyColumn, Ignore, EndOfFile };

/// Reads delimited text. A cell that starts with a quote may hold delimiters, doubled quotes and line breaks.
class CsvFileReader : public CsvFileCommon {
public:
    /// A whole file, less its first `scanRows` rows. It is UTF-8 unless a byte-order mark says otherwise.
    static DataTable ReadAll(std::string_view bytes, int scanRows = 1);

    explicit CsvFileReader(std::string text, EmptyLineBehavior emptyLines = EmptyLineBehavior::NoColumns);

    /// Appends every remaining row after the first `scanRows`.
    bool ReadAll(std::vector<DataTable::Row>& dataGrid, int scanRows);
    /// Returns false at the end of the text.
    bool ReadRow(DataTable::Row& columns);
    /// Lets go of the text; there are no more rows after this.
    void Dispose();

private:
    /// Moves to the start of the next physical line. Returns whether there is one.
    bool ReadLine();
    bool AtLineEnd() const { return !CurrLine || CurrPos == CurrLine->size(); }
    bool AtQuote() const { return !AtLineEnd() && (*CurrLine)[CurrPos] == Quote; }
    std::string ReadQuotedColumn();
    std::string ReadUnquotedColumn();

    std::string Reader;  ///< The whole text.
    std::size_t nextLine = 0;
    std::optional<std::string> CurrLine;
    std::size_t CurrPos = 0;
    EmptyLineBehavior emptyLines;
};

}  // namespace game
