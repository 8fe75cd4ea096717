#include "data/tables/LanguageTable.h"

#include <array>
#include <deque>
#include <functional>
#include <mutex>

#include "data/tables/TableRowReader.h"

namespace {

// The columns of each language, looked up for every row.
struct ColumnNames {
    std::array<std::string_view, kLanguageCount> text, font;
    ColumnNames() {
        for (size_t k = 0; k < kLanguageCount; ++k) {
            text[k] = LanguageData::ColumnName(static_cast<LanguageType>(k));
            font[k] = LanguageData::FontColumnName(static_cast<LanguageType>(k));
        }
    }
};

}  // namespace

struct LanguageTable::Reader::Rows {
    struct Cell {
        std::string_view text;  // into text or cleaned
        int fontSize = 0;
    };
    std::vector<int> ids;
    // Per language: every row's word, once made.
    std::array<std::vector<LanguageInfo>, kLanguageCount> words;
    std::array<std::once_flag, kLanguageCount> made;
    // Read from a file: the text, the cells that needed cleaning, and per language every row's
    // text cell and font size, from which the words are made.
    std::string text;
    std::deque<std::string> cleaned;  // a deque: adding moves no earlier string
    std::array<std::vector<Cell>, kLanguageCount> cells;
};

LanguageTable::LanguageTable(std::initializer_list<LanguageData> rows) : LanguageTable(std::vector<LanguageData>(rows)) {}

LanguageTable::LanguageTable(const std::vector<LanguageData>& rows) : rows_(std::make_shared<Rows>()) {
    rows_->ids.reserve(rows.size());
    for (const LanguageData& row : rows) rows_->ids.push_back(row.ID);
    for (size_t k = 0; k < kLanguageCount; ++k) {
        rows_->words[k].reserve(rows.size());
        for (const LanguageData& row : rows) rows_->words[k].push_back(row.Data[k]);
    }
}

std::size_t LanguageTable::size() const { return rows_ ? rows_->ids.size() : 0; }

int LanguageTable::Id(std::size_t row) const { return rows_->ids[row]; }

const LanguageInfo& LanguageTable::Word(std::size_t row, LanguageType language) const {
    const auto k = static_cast<size_t>(language);
    Rows& r = *rows_;
    std::call_once(r.made[k], [&] {
        std::vector<LanguageInfo>& words = r.words[k];
        if (!words.empty()) return;  // made in code
        words.reserve(r.cells[k].size());
        for (const Rows::Cell& c : r.cells[k]) words.push_back({CSVValue::TextOf(c.text), c.fontSize});
    });
    return r.words[k][row];
}

LanguageTable::Reader::Reader(std::string text) : rows_(std::make_shared<Rows>()) { rows_->text = std::move(text); }

std::string_view LanguageTable::Reader::text() const { return rows_->text; }

void LanguageTable::Reader::Reserve(std::size_t rows) {
    rows_->ids.reserve(rows);
    for (auto& cells : rows_->cells) cells.reserve(rows);
}

void LanguageTable::Reader::Add(TableRowReader& row) {
    static const ColumnNames names;
    Rows& r = *rows_;
    r.ids.push_back(row.Int("ID"));
    const std::less_equal<const char*> atOrBefore;
    const char* begin = r.text.data();
    const char* end = begin + r.text.size();
    for (size_t k = 0; k < kLanguageCount; ++k) {
        const std::string_view* found = row.TextCell(names.text[k]);
        std::string_view cell = found && !found->empty() ? *found : std::string_view();
        // A cleaned cell lives in the row reader's buffer until the next row: keep a copy.
        if (!cell.empty() && !(atOrBefore(begin, cell.data()) && atOrBefore(cell.data() + cell.size(), end)))
            cell = r.cleaned.emplace_back(cell);
        // The font size is optional: an empty or non-integer cell gives 0.
        r.cells[k].push_back({cell, row.OptionalInt(names.font[k], 0)});
    }
}

LanguageTable LanguageTable::Reader::Finish() && {
    LanguageTable table;
    table.rows_ = std::move(rows_);
    return table;
}
