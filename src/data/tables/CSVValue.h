#pragma once
// One typed cell of a CSV row: an int, a float or a text. The cleaned cell text is kept beside
// the number so typed columns can parse it strictly (a number too big for an int stays visible
// as what it was, not as a rounded float).
#include <string>
#include <string_view>

struct CSVValue {
    enum class Kind { Int, Float, Text };

    // Types a cleaned cell: a 32-bit integer, else a finite float, else text.
    static CSVValue FromCell(std::string text);

    // The value as a text column reads it: a number gives its own text ("007" gives "7").
    std::string AsText() const;
    // FromCell(cell).AsText() without keeping the typed cell.
    static std::string TextOf(std::string_view cell);

    Kind kind = Kind::Text;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string text;
};

// Strict, locale-independent number parses of a whole text (ASCII blanks around it allowed).
bool ParseInt32(std::string_view text, int& out);
bool ParseFiniteFloat(std::string_view text, float& out);
