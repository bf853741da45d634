/*
 * Splits delimited text into rows of cells and turns single cells into values on request.
 * `CsvFileReader` takes one physical line at a time into `CurrLine` and walks it with `CurrPos`; a
 * quoted cell may pull in further lines before its row ends. `DataTable` keeps the cells as text,
 * so a malformed number shows up when its getter is called, not when the table is read.
 */
#include "foundation/tables/csv_file_reader.h"

namespace game {

std::string DataTable::GetString(int row, int col, std::string defaultValue) const {
    return Cell(row, col).empty() ? defaultValue : Cell(row, col);
}

bool DataTable::GetBool(int row, int col, bool defaultValue) const {
    return Cell(row, col).empty() ? defaultValue : ParseBool(Cell(row, col));
}

int DataTable::GetInt(int row, int col, int defaultValue) const {
    return Cell(row, col).empty() ? defaultValue : ParseInt(Cell(row, col));
}

std::int64_t DataTable::GetLong(int row, int col, std::int64_t defaultValue) const {
    return Cell(row, col).empty() ? defaultValue : ParseInt64(Cell(row, col));
}

float DataTable::GetFloat(int row, int col, float defaultValue) const {
    return TryParseFloat(Cell(row, col)).value_or(defaultValue);
}

Vec2 DataTable::GetVector2(int row, int col) const {
    // "1.5_2" gives (1.5, 2), while an empty cell or "1_2_3" gives zero.
    const std::vector<std::string> pieces = Split(Cell(row, col), '_');
    return pieces.size() == 2 ? Vec2(ParseFloat(pieces.at(0)), ParseFloat(pieces.at(1))) : Vec2(0);
}

DataTable CsvFileReader::ReadAll(std::string_view bytes, int scanRows) {
    DataTable table;
    CsvFileReader(DecodeTextFile(bytes)).ReadAll(table.rows, scanRows);
    return table;
}

CsvFileReader::CsvFileReader(std::string text, EmptyLineBehavior emptyLines)
    : Reader(std::move(text)), emptyLines(emptyLines) {}

bool CsvFileReader::ReadAll(std::vector<DataTable::Row>& dataGrid, int scanRows) {
    DataTable::Row columns;
    // Counts rows, not physical lines, so a header with a line break inside quotes is still one
    // row to skip.
    for (int number = 1; ReadRow(columns); ++number) {
        if (number > scanRows) dataGrid.push_back(columns);
    }
    return true;
}

bool CsvFileReader::ReadRow(DataTable::Row& columns) {
    do {
        if (!ReadLine()) return false;
    } while (CurrLine->empty() && emptyLines == EmptyLineBehavior::Ignore);
    if (CurrLine->empty() && emptyLines == EmptyLineBehavior::EndOfFile) return false;

    columns.clear();
    if (CurrLine->empty() && emptyLines == EmptyLineBehavior::NoColumns) return true;
    while (true) {
        // A delimiter at the end of a line leaves `CurrPos` at the line's end, and one more pass
        // adds an empty cell: "a", tab gives two cells.
        columns.push_back(AtQuote() ? ReadQuotedColumn() : ReadUnquotedColumn());
        if (AtLineEnd()) return true;
        ++CurrPos;
    }
}

void CsvFileReader::Dispose() {
    // With the text empty, any `nextLine` is past its end, so `ReadLine` returns false from here
    // on.
    Reader = {};
    CurrLine.reset();
}

bool CsvFileReader::ReadLine() {
    CurrPos = 0;
    if (nextLine >= Reader.size()) {
        CurrLine.reset();
        return false;
    }
    const std::size_t end = std::min(Reader.find_first_of("\r\n", nextLine), Reader.size());
    CurrLine = Reader.substr(nextLine, end - nextLine);
    // Steps over "\r\n" as one break and over a lone "\r" or "\n" as well. A break that ends the
    // text starts no further line.
    nextLine = end + (Reader.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    return true;
}

std::string CsvFileReader::ReadQuotedColumn() {
    std::string value;
    ++CurrPos;
    while (true) {
        if (AtLineEnd()) {
            // The text may end before the closing quote; the cell then keeps what was read, and
            // the unset `CurrLine` counts as a line end for `ReadRow`.
            if (!ReadLine()) return value;
            value += '\n';
            continue;
        }
        const char character = (*CurrLine)[CurrPos++];
        if (character == Quote) {
            // A quote that no second quote follows closes the cell, and text up to the next
            // delimiter still belongs to it: "ab"c gives abc. A doubled quote falls through and
            // adds one quote.
            if (!AtQuote()) return value + ReadUnquotedColumn();
            ++CurrPos;
        }
        value += character;
    }
}

std::string CsvFileReader::ReadUnquotedColumn() {
    const std::size_t start = CurrPos;
    CurrPos = std::min(CurrLine->find(Delimiter, start), CurrLine->size());
    return CurrLine->substr(start, CurrPos - start);
}

}  // namespace game
