#pragma once
// The language table: each row's word code and its word in every language. A table read from
// its file keeps the file's cells and makes a language's texts at the first lookup in that
// language: a process shows one language at a time (a headless one none), and making the
// texts of all fifteen was most of the tables' cost. Copies share the rows and the texts made.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/CSVReader.h"
#include "data/tables/LanguageData.h"

class TableRowReader;

class LanguageTable {
public:
    LanguageTable() = default;
    // Rows made in code, every word given.
    LanguageTable(std::initializer_list<LanguageData> rows);
    explicit LanguageTable(const std::vector<LanguageData>& rows);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    int Id(std::size_t row) const;
    // The word of a row (below size()) in a real language (not NONE): the language's column
    // as TableRowReader::Text reads it, its font column as OptionalInt(column, 0) reads it.
    const LanguageInfo& Word(std::size_t row, LanguageType language) const;

    struct Rows;  // the words and the cells they are made from, shared by copies

    // Reads a table from its file's text, row by row.
    class Reader {
    public:
        // The text lies in the storage, which the table keeps: its cells point into it.
        Reader(std::shared_ptr<const std::string> storage, std::string_view text);
        std::string_view text() const;
        void Reserve(std::size_t rows);
        // A row (its reader over these cells): its code now, its texts' and font sizes' cells
        // for later; the row's errors are those of reading every column at once.
        void Add(TableRowReader& row, const CSVReader::RowCells& cells);
        LanguageTable Finish() &&;

    private:
        std::shared_ptr<Rows> rows_;
    };

private:
    std::shared_ptr<Rows> rows_;
};
