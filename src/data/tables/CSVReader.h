#pragma once
// Reads the game's CSV sources (the tables, and the online configuration sheet through
// ParseData) into rows keyed by the header's column names.
//
// Line and cell rules: a line break is CR LF, LF CR, LF or CR. A cell ends at a comma that is
// followed, up to the end of the line, by an even number of double quotes. Line 0 is the header;
// a line that yields no cells or whose first cell is empty ends the table. Each cell loses its
// leading and trailing quotes, "\n" becomes a line feed, and remaining backslashes go.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Immortal.h"
#include "data/tables/CSVRow.h"
#include "data/tables/CSVValue.h"

class CSVReader : public Immortal<CSVReader> {
public:
    using Row = CSVRow;
    using Rows = std::vector<Row>;
    // Called with the rows, or with null when the source could not be read or decoded.
    using Callback = std::function<void(const Rows* rows)>;

    // Reads content/<name>.csv and calls back once, at once.
    void ReadNew(std::string_view name, const Callback& callback);

    // The same read without the singleton: the rows, or nothing (with a log line).
    static std::optional<Rows> ReadFile(std::string_view name);

    // ReadFile in two steps, so a caller can tell unchanged bytes from a fresh read: the file as
    // found on disk (nothing logged), then its rows with exactly the log lines ReadFile gives.
    struct File {
        bool found = false;
        bool read = false;
        std::string bytes;
        // The file as it stood when it was read. Settled: its last change was long enough before
        // the read that any later change gives it another change time.
        struct Stamp {
            unsigned long long device = 0, inode = 0;
            long long size = -1, mtimeSec = 0, mtimeNsec = 0, ctimeSec = 0, ctimeNsec = 0;
            bool operator==(const Stamp&) const = default;
        } stamp;
        bool settled = false;
        // Two reads are the same file when they found the same bytes, whatever their stamps.
        bool operator==(const File& o) const { return found == o.found && read == o.read && bytes == o.bytes; }
    };
    static File ReadBytes(std::string_view name);
    // Whether ReadBytes would now give exactly this file read whole, found out without keeping
    // what is read; false (so the caller reads it) for a file that was missing or cut short. A
    // settled file whose stamp is the same is not read again.
    static bool StillHolds(std::string_view name, const File& file);
    static std::optional<Rows> ParseFile(const File& file, std::string_view name);
    // The CSV rules over a whole text.
    static Rows ParseData(std::string_view text);

    // The same rules over a text without copying it, for readers that take each row's cells as
    // they come (the game tables): the header's names and each row's cells are views into the
    // text, and a cell that needs cleaning is cleaned into a buffer kept until the next row.
    struct Columns {
        std::vector<std::string_view> names;
        std::vector<char> once;  // the name appears once in the header (not vector<bool>: read per cell)
    };
    struct RowCells {
        const Columns* columns = nullptr;
        std::span<const std::string_view> cells;  // cleaned, at most one per column
    };
    class Lines {
    public:
        explicit Lines(std::string_view text);  // the text must outlive the lines
        // No table has more rows than this.
        size_t MostRows() const { return lines_.size() < 2 ? 0 : lines_.size() - 1; }
        // The next row, or false where the table ends.
        bool Next(RowCells& row);

    private:
        std::vector<std::string_view> lines_;
        size_t next_ = 1;
        Columns columns_;
        std::vector<std::string_view> raw_, cells_;
        std::vector<std::string> cleaned_;
    };
    // A file's text as ParseFile would parse it: a view into the file's bytes, or into
    // `converted` when it came in the legacy code page. Nothing, with ParseFile's log lines, when
    // it cannot be read.
    static std::optional<std::string_view> FileText(const File& file, std::string_view name, std::string& converted);

    // The single steps of the rules.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string_view> SplitCells(std::string_view line);
    static void SplitCells(std::string_view line, std::vector<std::string_view>& cells);
    static std::string CleanCell(std::string_view cell);
    // A file's bytes as UTF-8 text: with the UTF-8 byte-order mark the rest must be valid UTF-8;
    // anything else is converted from the legacy Korean code page (EUC-KR, 51949). Nothing, with a
    // log line naming the source, when neither works: a table is never read half-garbled.
    static std::optional<std::string> DecodeBytes(std::string_view bytes, std::string_view name);
};
