#pragma once
// Reads the typed fields of one table row by column name and keeps what was wrong with it.
// A number column must hold a whole number (int) or a finite number (float) that fits; anything
// else is an error of this row, never a guess.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/CSVReader.h"

class TableRowReader {
public:
    // table: the source name; rowIndex: 0 for the first row under the header.
    TableRowReader(std::string_view table, int rowIndex, const CSVReader::Row& row);
    // The same over a row's cleaned cells as the table is read (no typed row made first); reads
    // exactly what the typed row of the same line reads.
    TableRowReader(std::string_view table, int rowIndex, const CSVReader::RowCells& row);

    // Over a row of cells the good case is taken here, in the caller; the rest (and a typed row)
    // goes the long way, which finds the same cell again and says what is wrong.
    int Int(std::string_view column) {
        int value = 0;
        if (!row_)
            if (const std::string_view* cell = Find(column); cell && ParseInt32(*cell, value)) return value;
        return IntOrFail(column);
    }
    float Float(std::string_view column);
    std::string Text(std::string_view column) {
        if (!row_)
            if (const std::string_view* cell = Find(column)) return CSVValue::TextOf(*cell);
        return TextOrFail(column);
    }
    // An int column whose empty, absent or non-integer cell means the fallback (the language
    // table's font sizes).
    int OptionalInt(std::string_view column, int fallback) {
        if (row_) return TypedOptionalInt(column, fallback);
        int value = 0;
        const std::string_view* cell = Find(column);
        return cell && ParseInt32(*cell, value) ? value : fallback;
    }

    // A text column's cleaned cell in a row of cells, for a record that makes the text later
    // (CSVValue::TextOf of it is what Text gives); null, with Text's error, when the row has none.
    const std::string_view* TextCell(std::string_view column) {
        const std::string_view* cell = Find(column);
        if (!cell) Fail(column, "is missing");
        return cell;
    }

    template <class E>
    E Enum(std::string_view column) {
        return static_cast<E>(Int(column));
    }

    bool ok() const { return errors_.empty(); }
    // Each error names the table, the row (and its line in the file) and the column.
    const std::vector<std::string>& errors() const { return errors_; }

private:
    int IntOrFail(std::string_view column);
    std::string TextOrFail(std::string_view column);
    int TypedOptionalInt(std::string_view column, int fallback);
    const CSVValue* Cell(std::string_view column);
    // The cleaned text of a column's cell in a row of cells; null when the row has none.
    const std::string_view* Find(std::string_view column) {
        const std::size_t j = nextColumn_;
        const auto& names = cells_.columns->names;
        if (j < names.size() && cells_.columns->once[j] && SameName(names[j], column)) {
            nextColumn_ = j + 1;
            return j < cells_.cells.size() ? &cells_.cells[j] : nullptr;
        }
        return Search(column);
    }
    const std::string_view* Search(std::string_view column);
    // Column names are short: compared a word at a time, without a library call.
    static bool SameName(std::string_view a, std::string_view b) {
        const std::size_t n = a.size();
        if (n != b.size()) return false;
        const auto word = [](const char* p) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            return w;
        };
        if (n >= 8) {
            for (std::size_t i = 0; i + 8 <= n; i += 8)
                if (word(a.data() + i) != word(b.data() + i)) return false;
            return word(a.data() + n - 8) == word(b.data() + n - 8);
        }
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    const std::string_view* ViewCell(std::string_view column);
    void Fail(std::string_view column, std::string_view problem);

    std::string_view table_;
    int rowIndex_;
    const CSVReader::Row* row_ = nullptr;
    CSVReader::RowCells cells_;
    // Records read their columns mostly in the header's order: the one after the last found
    // is tried first.
    std::size_t nextColumn_ = 0;
    std::vector<std::string> errors_;
};
