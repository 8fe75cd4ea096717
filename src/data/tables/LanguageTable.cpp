#include "data/tables/LanguageTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>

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

struct LanguageTable::Rows {
    std::vector<int> ids;
    // Per language: every row's word, once made.
    std::array<std::vector<LanguageInfo>, kLanguageCount> words;
    std::array<std::once_flag, kLanguageCount> made;
    // Read from a file: the text, the cells that needed cleaning, and every row's cells one row
    // after another (row i's from cellStart[i] up to cellStart[i + 1]), from which the words are
    // made.
    std::shared_ptr<const std::string> storage;
    std::string_view text;  // in storage
    std::deque<std::string> cleaned;  // a deque: adding moves no earlier string
    std::vector<std::string_view> cells;  // into text or cleaned
    std::vector<std::size_t> cellStart = {0};
    // Each language's columns in the header: places in the header with its name.
    std::array<std::vector<size_t>, kLanguageCount> textPlaces, fontPlaces;
    // A row of more cells than this reaches a text column of every language.
    size_t reachesAll = 0;
    bool placesFound = false;
};

namespace {

// A row's cell of a column as TableRowReader finds it: of the header's places with the column's
// name, the last that the row reaches; none when it reaches none.
const std::string_view* CellAt(const std::vector<size_t>& places, std::span<const std::string_view> cells) {
    for (size_t i = places.size(); i-- > 0;)
        if (places[i] < cells.size()) return &cells[places[i]];
    return nullptr;
}

}  // namespace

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
        words.reserve(r.ids.size());
        for (size_t i = 0; i < r.ids.size(); ++i) {
            const std::span<const std::string_view> cells(r.cells.data() + r.cellStart[i], r.cellStart[i + 1] - r.cellStart[i]);
            const std::string_view* text = CellAt(r.textPlaces[k], cells);
            const std::string_view* font = CellAt(r.fontPlaces[k], cells);
            // The font size is optional: an empty or non-integer cell gives 0.
            int fontSize = 0;
            if (!font || !ParseInt32(*font, fontSize)) fontSize = 0;
            words.push_back({CSVValue::TextOf(text ? *text : std::string_view()), fontSize});
        }
    });
    return r.words[k][row];
}

LanguageTable::Reader::Reader(std::shared_ptr<const std::string> storage, std::string_view text)
    : rows_(std::make_shared<Rows>()) {
    rows_->storage = std::move(storage);
    rows_->text = text;
}

std::string_view LanguageTable::Reader::text() const { return rows_->text; }

void LanguageTable::Reader::Reserve(std::size_t rows) {
    rows_->ids.reserve(rows);
    rows_->cellStart.reserve(rows + 1);
}

void LanguageTable::Reader::Add(TableRowReader& row, const CSVReader::RowCells& cells) {
    static const ColumnNames names;
    Rows& r = *rows_;
    if (!r.placesFound) {
        const auto& header = cells.columns->names;
        for (size_t j = 0; j < header.size(); ++j) {
            for (size_t k = 0; k < kLanguageCount; ++k) {
                if (header[j] == names.text[k]) r.textPlaces[k].push_back(j);
                if (header[j] == names.font[k]) r.fontPlaces[k].push_back(j);
            }
        }
        for (const auto& places : r.textPlaces)
            r.reachesAll = std::max(r.reachesAll, places.empty() ? SIZE_MAX : *std::min_element(places.begin(), places.end()));
        r.cells.reserve(r.ids.capacity() * header.size());
        r.placesFound = true;
    }
    r.ids.push_back(row.Int("ID"));
    // The row's errors, as reading the text of every language gives them.
    if (cells.cells.size() <= r.reachesAll)
        for (size_t k = 0; k < kLanguageCount; ++k)
            if (!CellAt(r.textPlaces[k], cells.cells)) row.TextCell(names.text[k]);
    // A cell as the table keeps it: a cleaned one lives in the row reader's buffer only until the
    // next row, so it is copied (a cell of the text lies within the text's addresses).
    const auto textStart = reinterpret_cast<std::uintptr_t>(r.text.data());
    const auto inText = [&](std::string_view cell) {
        return cell.size() <= r.text.size() &&
               reinterpret_cast<std::uintptr_t>(cell.data()) - textStart <= r.text.size() - cell.size();
    };
    if (std::all_of(cells.cells.begin(), cells.cells.end(), inText)) {
        r.cells.insert(r.cells.end(), cells.cells.begin(), cells.cells.end());
    } else {
        for (std::string_view cell : cells.cells)
            r.cells.push_back(cell.empty() ? std::string_view() : inText(cell) ? cell : std::string_view(r.cleaned.emplace_back(cell)));
    }
    r.cellStart.push_back(r.cells.size());
}

LanguageTable LanguageTable::Reader::Finish() && {
    LanguageTable table;
    table.rows_ = std::move(rows_);
    return table;
}
