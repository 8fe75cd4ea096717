/*
 * Turns the named cells of one CSV row into typed values and collects a message for each problem
 * instead of throwing. A row comes either as typed CSVValue cells behind row_ or as plain text
 * views in cells_, and a non-null row_ selects the first path. A required read that fails returns
 * 0 or empty text, so only errors_ tells a bad cell from a real 0.
 */
#include "data/tables/TableRowReader.h"

#include <fmt/format.h>

#include <algorithm>

// Keeps just the row's address, so the row must outlive the reader.
TableRowReader::TableRowReader(std::string_view table, int rowIndex, const CSVReader::Row& row)
    : table_(table), rowIndex_(rowIndex), row_(&row) {}

TableRowReader::TableRowReader(std::string_view table, int rowIndex, const CSVReader::RowCells& row)
    : table_(table), rowIndex_(rowIndex), cells_(row) {}

const CSVValue* TableRowReader::Cell(std::string_view column) {
    const CSVValue* cell = row_->Find(std::string(column));
    if (!cell) Fail(column, "is missing");
    return cell;
}

const std::string_view* TableRowReader::Search(std::string_view column) {
    // The smaller size bounds the search for rows shorter than the header: with 5 names and 3
    // cells it starts at index 2, and the last two columns count as missing.
    const auto& names = cells_.columns->names;
    // Of two columns with one name the later present one counts: search from the row's end.
    for (size_t k = std::min(names.size(), cells_.cells.size()); k-- > 0;) {
        if (SameName(names[k], column)) {
            nextColumn_ = k + 1;
            return &cells_.cells[k];
        }
    }
    return nullptr;
}

const std::string_view* TableRowReader::ViewCell(std::string_view column) {
    const std::string_view* cell = Find(column);
    if (!cell) Fail(column, "is missing");
    return cell;
}

void TableRowReader::Fail(std::string_view column, std::string_view problem) {
    // Row 1 is the first line under the header, which is line 2 of the file.
    errors_.push_back(fmt::format("{} row {} (line {}): column \"{}\" {}", table_, rowIndex_ + 1, rowIndex_ + 2,
                                  column, problem));
}

int TableRowReader::IntOrFail(std::string_view column) {
    std::string_view text;
    if (row_) {
        const CSVValue* cell = Cell(column);
        if (!cell) return 0;
        if (cell->kind == CSVValue::Kind::Int) return cell->intValue;  // typed from this very text
        text = cell->text;
    } else {
        const std::string_view* cell = ViewCell(column);
        if (!cell) return 0;
        text = *cell;
    }
    int value = 0;
    // A number too large for 32 bits is reported like any other unreadable text, never cut down to
    // fit.
    if (!ParseInt32(text, value)) {
        Fail(column, fmt::format("is not a 32-bit integer: \"{}\"", text));
        return 0;
    }
    return value;
}

float TableRowReader::Float(std::string_view column) {
    std::string_view text;
    if (row_) {
        const CSVValue* cell = Cell(column);
        if (!cell) return 0.0f;
        // Goes by the text whatever the cell's kind, so a cell typed as an integer is parsed here
        // as well.
        text = cell->text;
    } else {
        const std::string_view* cell = ViewCell(column);
        if (!cell) return 0.0f;
        text = *cell;
    }
    float value = 0.0f;
    if (!ParseFiniteFloat(text, value)) {
        Fail(column, fmt::format("is not a finite number: \"{}\"", text));
        return 0.0f;
    }
    return value;
}

std::string TableRowReader::TextOrFail(std::string_view column) {
    // Only a missing column is an error here; an empty cell is a valid text.
    if (row_) {
        const CSVValue* cell = Cell(column);
        return cell ? cell->AsText() : std::string();
    }
    const std::string_view* cell = ViewCell(column);
    return cell ? CSVValue::TextOf(*cell) : std::string();
}

// Reads through row_ without a check, so it is for typed rows only. A missing or unreadable cell
// gives the fallback and records no error.
int TableRowReader::TypedOptionalInt(std::string_view column, int fallback) {
    int value = 0;
    const CSVValue* cell = row_->Find(std::string(column));
    if (cell && cell->kind == CSVValue::Kind::Int) return cell->intValue;
    if (!cell || !ParseInt32(cell->text, value)) return fallback;
    return value;
}
