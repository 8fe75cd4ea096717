/*
 * Cuts a reply into fields at each "&" and reads them by position, giving none for whatever does
 * not parse strictly. The fields are views into the caller's text, not copies, so that text must
 * outlive the ReplyFields object and any view Text returns. Int and Number check the index and
 * leave the parsing to the static functions, which also work on a lone string.
 */
#include "online/ReplyFields.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Returns a narrower view of the same characters; white space inside the text stays and later
// fails the digit checks.
std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Splits off a leading sign; false when nothing but the sign is left.
bool SplitSign(std::string_view& s, bool& negative) {
    negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    return !s.empty();
}

}  // namespace

ReplyFields::ReplyFields(std::string_view text) {
    // A line break that ends the reply is not part of its last field (a player record or a name).
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    // An empty piece is still a field: "a&&b" gives three, "a&" gives two and an empty reply gives
    // one, so positions never shift.
    size_t start = 0;
    while (true) {
        const size_t amp = text.find('&', start);
        if (amp == std::string_view::npos) {
            fields_.push_back(text.substr(start));
            break;
        }
        fields_.push_back(text.substr(start, amp - start));
        start = amp + 1;
    }
}

std::optional<int> ReplyFields::ParseInt(std::string_view field) {
    std::string_view s = Trim(field);
    bool negative = false;
    if (!SplitSign(s, negative)) return std::nullopt;
    // from_chars accepts a minus of its own, so without this check "--5" would pass as a number.
    for (char c : s)
        if (!IsDigit(c)) return std::nullopt;
    // The wider type holds 2147483648, which is out of int range until the sign makes it the valid
    // -2147483648. Digits too many even for this type make from_chars report an error.
    long long value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> ReplyFields::ParseNumber(std::string_view field) {
    std::string_view s = Trim(field);
    bool negative = false;
    if (!SplitSign(s, negative)) return std::nullopt;
    // Digits with at most one point and a digit somewhere: no exponents, no inf or nan.
    bool point = false, digit = false;
    for (char c : s) {
        if (IsDigit(c)) digit = true;
        else if (c == '.' && !point) point = true;
        else return std::nullopt;
    }
    // Rejects a lone "."; "5." and ".5" both pass.
    if (!digit) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<int> ReplyFields::Int(size_t index) const {
    if (!Has(index)) return std::nullopt;
    return ParseInt(fields_[index]);
}

std::optional<double> ReplyFields::Number(size_t index) const {
    if (!Has(index)) return std::nullopt;
    return ParseNumber(fields_[index]);
}

std::optional<std::string_view> ReplyFields::Text(size_t index) const {
    if (!Has(index)) return std::nullopt;
    // Text is handed back untrimmed, unlike the numbers.
    return fields_[index];
}

std::optional<std::string> ReplyFields::ReadInts(std::initializer_list<std::pair<size_t, int*>> fields) const {
    for (const auto& [index, target] : fields) {
        // Stops at the first bad field, leaving its target and those after it untouched.
        const auto value = Int(index);
        if (!value) return NotNumber(index);
        *target = *value;
    }
    return std::nullopt;
}

std::string ReplyFields::NotNumber(size_t index) { return fmt::format("field {} is missing or not a number", index); }
