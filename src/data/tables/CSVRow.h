#pragma once
// One CSV line as a map from column name to typed value. The column names live once per table
// (shared by its rows), so a row is only its cells. A column beyond the line's last cell is
// absent; of two columns with one name, the later present one is the value.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/CSVValue.h"

class CSVRow {
public:
    // Column name -> every cell index holding it, ascending.
    using Header = std::unordered_map<std::string, std::vector<std::size_t>>;

    CSVRow(std::shared_ptr<const Header> header, std::vector<CSVValue> cells);

    // The value of a column, or null when the row has none.
    const CSVValue* Find(const std::string& column) const;
    // Map-like access (at throws std::out_of_range for an absent column).
    const CSVValue& at(const std::string& column) const;
    std::size_t count(const std::string& column) const { return Find(column) ? 1 : 0; }

private:
    std::shared_ptr<const Header> header_;
    std::vector<CSVValue> cells_;
};
