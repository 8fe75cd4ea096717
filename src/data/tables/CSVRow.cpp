/*
 * Looks a column name up in the header map, then reads this row's own cell at the index found
 * there.
 */
#include "data/tables/CSVRow.h"

#include <stdexcept>

CSVRow::CSVRow(std::shared_ptr<const Header> header, std::vector<CSVValue> cells)
    : header_(std::move(header)), cells_(std::move(cells)) {}

const CSVValue* CSVRow::Find(const std::string& column) const {
    auto it = header_->find(column);
    if (it == header_->end()) return nullptr;
    // With indices 1 and 4 in a three-cell row, 4 is past the end, so cell 1 is the value.
    for (auto j = it->second.rbegin(); j != it->second.rend(); ++j)
        if (*j < cells_.size()) return &cells_[*j];
    return nullptr;
}

const CSVValue& CSVRow::at(const std::string& column) const {
    const CSVValue* v = Find(column);
    if (!v) throw std::out_of_range("no column " + column);
    return *v;
}
