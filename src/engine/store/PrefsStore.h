#pragma once
// The game's key-value preferences: int and string values under text keys, kept across runs.
// Reads of a missing key, or of a key holding the other kind of value, give the default.
// ReadString tells the cases apart, for values whose loss matters more than a default.
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

// A string read that says what it found. A missing value, one of another kind and a store that
// could not be read are different things: only the first may be taken for "none yet".
struct StringRead {
    enum class Status { Found, Missing, OtherKind, Unreadable };
    Status status = Status::Missing;
    // Found: the string. OtherKind: the value's bytes (a blob as it is, a number as its text,
    // nothing for a null). Unreadable: empty.
    std::string value;
};

class PrefsStore {
public:
    using StringEntry = std::pair<std::string_view, std::string_view>;

    virtual ~PrefsStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual StringRead ReadString(std::string_view key) const = 0;

    // Every write is one transaction: it lands whole or not at all. False when it did not land.
    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    // Several string values in one transaction: all of them or none.
    virtual bool SetStrings(std::span<const StringEntry> entries) = 0;
    virtual bool DeleteKey(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;
};

}  // namespace eng
