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

// A number (int or finite float) can only start with a digit, a minus or a point once blanks
// and a plus are dropped: anything else is text at once (most cells are words).
bool MayBeNumber(std::string_view cell) {
    const char first = cell.empty() ? '\0' : cell.front();
    if (first >= '0' && first <= '9') return true;
    if (first != ' ' && first != '\t' && first != '+' && first != '-' && first != '.') return false;
    const std::string_view head = DropPlus(TrimBlanks(cell));
    const char c = head.empty() ? '\0' : head.front();
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A float's shortest text that reads back as the same float.
bool FloatText(float value, std::string& out) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return false;
    out.assign(buf, end);
    return true;
}

}  // namespace

bool ParseInt32(std::string_view text, int& out) {
    // Most number cells are a few plain digits, which cannot overflow.
    if (!text.empty() && text.size() <= 9) {
        int value = 0;
        size_t k = 0;
        for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) value = value * 10 + (text[k] - '0');
        if (k == text.size()) {
            out = value;
            return true;
        }
    }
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
    if (!MayBeNumber(cell)) {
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
            std::string out;
            return FloatText(floatValue, out) ? out : text;
        }
        case Kind::Text:
            break;
    }
    return text;
}

std::string CSVValue::TextOf(std::string_view cell) {
    if (!MayBeNumber(cell)) return std::string(cell);
    int i = 0;
    if (ParseInt32(cell, i)) return std::to_string(i);
    float f = 0.0f;
    std::string out;
    if (ParseFiniteFloat(cell, f) && FloatText(f, out)) return out;
    return std::string(cell);
}
