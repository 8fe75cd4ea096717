#pragma once
// Reads the typed fields of one table row by column name and keeps what was wrong with it.
// A number column must hold a whole number (int) or a finite number (float) that fits; anything
// else is an error of this row, never a guess.
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/CSVReader.h"

class TableRowReader {
public:
    // table: the source name; rowIndex: 0 for the first row under the header.
    TableRowReader(std::string_view table, int rowIndex, const CSVReader::Row& row);

    int Int(const std::string& column);
    float Float(const std::string& column);
    std::string Text(const std::string& column);
    // An int column whose empty, absent or non-integer cell means the fallback (the language
    // table's font sizes).
    int OptionalInt(const std::string& column, int fallback);

    template <class E>
    E Enum(const std::string& column) {
        return static_cast<E>(Int(column));
    }

    bool ok() const { return errors_.empty(); }
    // Each error names the table, the row (and its line in the file) and the column.
    const std::vector<std::string>& errors() const { return errors_; }

private:
    const CSVValue* Cell(const std::string& column);
    void Fail(const std::string& column, std::string_view problem);

    std::string_view table_;
    int rowIndex_;
    const CSVReader::Row& row_;
    std::vector<std::string> errors_;
};
