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
        bool operator==(const File&) const = default;
    };
    static File ReadBytes(std::string_view name);
    static std::optional<Rows> ParseFile(const File& file, std::string_view name);
    // The CSV rules over a whole text.
    static Rows ParseData(std::string_view text);

    // The single steps of the rules.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string_view> SplitCells(std::string_view line);
    static std::string CleanCell(std::string_view cell);
    // A file's bytes as UTF-8 text: with the UTF-8 byte-order mark the rest must be valid UTF-8;
    // anything else is converted from the legacy Korean code page (EUC-KR, 51949). Nothing, with a
    // log line naming the source, when neither works: a table is never read half-garbled.
    static std::optional<std::string> DecodeBytes(std::string_view bytes, std::string_view name);
};
