#include "data/tables/TableRowReader.h"

#include <fmt/format.h>

TableRowReader::TableRowReader(std::string_view table, int rowIndex, const CSVReader::Row& row)
    : table_(table), rowIndex_(rowIndex), row_(row) {}

const CSVValue* TableRowReader::Cell(const std::string& column) {
    const CSVValue* cell = row_.Find(column);
    if (!cell) Fail(column, "is missing");
    return cell;
}

void TableRowReader::Fail(const std::string& column, std::string_view problem) {
    // Row 1 is the first line under the header, which is line 2 of the file.
    errors_.push_back(fmt::format("{} row {} (line {}): column \"{}\" {}", table_, rowIndex_ + 1, rowIndex_ + 2,
                                  column, problem));
}

int TableRowReader::Int(const std::string& column) {
    const CSVValue* cell = Cell(column);
    if (!cell) return 0;
    if (cell->kind == CSVValue::Kind::Int) return cell->intValue;  // typed from this very text
    int value = 0;
    if (!ParseInt32(cell->text, value)) {
        Fail(column, fmt::format("is not a 32-bit integer: \"{}\"", cell->text));
        return 0;
    }
    return value;
}

float TableRowReader::Float(const std::string& column) {
    const CSVValue* cell = Cell(column);
    if (!cell) return 0.0f;
    float value = 0.0f;
    if (!ParseFiniteFloat(cell->text, value)) {
        Fail(column, fmt::format("is not a finite number: \"{}\"", cell->text));
        return 0.0f;
    }
    return value;
}

std::string TableRowReader::Text(const std::string& column) {
    const CSVValue* cell = Cell(column);
    return cell ? cell->AsText() : std::string();
}

int TableRowReader::OptionalInt(const std::string& column, int fallback) {
    const CSVValue* cell = row_.Find(column);
    if (cell && cell->kind == CSVValue::Kind::Int) return cell->intValue;
    int value = 0;
    if (!cell || !ParseInt32(cell->text, value)) return fallback;
    return value;
}
