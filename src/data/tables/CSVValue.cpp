#include "data/tables/CSVValue.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace {

std::string_view TrimBlanks(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars takes no leading '+'; a sign followed by another sign is still refused.
std::string_view DropPlus(std::string_view s) {
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

}  // namespace

bool ParseInt32(std::string_view text, int& out) {
    const std::string_view s = DropPlus(TrimBlanks(text));
    if (s.empty()) return false;
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = value;
    return true;
}

bool ParseFiniteFloat(std::string_view text, float& out) {
    const std::string_view s = DropPlus(TrimBlanks(text));
    if (s.empty()) return false;
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

CSVValue CSVValue::FromCell(std::string cell) {
    CSVValue v;
    // Most cells are words: a number (int or finite float) can only start with a digit, a
    // minus or a point once blanks and a plus are dropped, so anything else is text at once.
    const std::string_view head = DropPlus(TrimBlanks(cell));
    const char c = head.empty() ? '\0' : head.front();
    if (!((c >= '0' && c <= '9') || c == '-' || c == '.')) {
        v.text = std::move(cell);
        return v;
    }
    if (ParseInt32(cell, v.intValue)) {
        v.kind = Kind::Int;
    } else if (ParseFiniteFloat(cell, v.floatValue)) {
        v.kind = Kind::Float;
    }
    v.text = std::move(cell);
    return v;
}

std::string CSVValue::AsText() const {
    switch (kind) {
        case Kind::Int:
            return std::to_string(intValue);
        case Kind::Float: {
            char buf[32];
            const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, floatValue);
            return ec == std::errc() ? std::string(buf, end) : text;
        }
        case Kind::Text:
            break;
    }
    return text;
}
