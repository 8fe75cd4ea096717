#pragma once
// A server reply as the rank and league servers write it: fields separated by every "&" (empty
// fields included), read by position. Numbers are decimal with an optional sign and surrounding
// white space. Line breaks that end the reply are dropped first, so one after the last field
// (even a text field) is harmless. Reading never trusts the text:
// a field that is missing, not a number or outside the int range reads as none.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ReplyFields {
public:
    explicit ReplyFields(std::string_view text);

    size_t size() const { return fields_.size(); }
    bool Has(size_t index) const { return index < fields_.size(); }
    std::optional<int> Int(size_t index) const;
    // A decimal number with an optional fractional part; finite.
    std::optional<double> Number(size_t index) const;
    std::optional<std::string_view> Text(size_t index) const;
    // Reads each listed field as an int into its target, in order: none when all were read, else
    // the reason naming the first field that is missing or not a number (the targets before it
    // are written, so a parser fills a reply it hands on only when this succeeds).
    std::optional<std::string> ReadInts(std::initializer_list<std::pair<size_t, int*>> fields) const;

    // The reason for a field that is missing or not a number.
    static std::string NotNumber(size_t index);

    static std::optional<int> ParseInt(std::string_view field);
    static std::optional<double> ParseNumber(std::string_view field);

private:
    std::vector<std::string_view> fields_;
};

// The outcome of reading a reply: the typed reply, or why it could not be read. The reason
// names field positions only, never field contents (replies carry player keys).
template <class T>
struct Parsed {
    std::optional<T> reply;
    std::string error;

    static Parsed Ok(T value) { return Parsed{std::move(value), {}}; }
    static Parsed Fail(std::string why) { return Parsed{std::nullopt, std::move(why)}; }
    explicit operator bool() const { return reply.has_value(); }
    // The reply; only when there is one.
    const T* operator->() const { return &*reply; }
};
