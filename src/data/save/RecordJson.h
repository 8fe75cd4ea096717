#pragma once
// The plain-record JSON mapper of the saved records, both ways. A record lists its fields once,
// in declaration order, in a static Fields(record, visit) function; writing gives one compact
// object in that order (the same text a JSON library writes), reading fills a record from an
// object.
//
// Reading is strict, since the text is outside input: a value of the wrong kind, or a number
// that is not a 32-bit integer, fails the whole record. Stored records are read field by field
// instead (RecordFromStoredJson), so one bad field does not lose the player. Missing keys keep the values of the
// record as constructed and unknown keys are ignored. A sub-record that is none is written as
// one with every field zero or empty.
#include <nlohmann/json.hpp>

#include <charconv>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace record_json {

struct FieldProbe {
    template <class V>
    void operator()(const char*, V&) {}
};

template <class R>
concept Record = requires(R& r, FieldProbe probe) { R::Fields(r, probe); };

// Writing: straight into the text, since the save path runs on nearly every change and a
// JSON tree per save costs several times the cipher and the store write together.
inline void Write(std::string& out, int v) {
    char buf[16];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    out.append(buf, end);
}
inline void Write(std::string& out, bool v) { out += v ? "true" : "false"; }
inline void Write(std::string& out, const std::string& v) {
    // Text that is not valid UTF-8 is written with replacement characters rather than failing.
    out += nlohmann::json(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Enumerations as their numbers.
template <class E>
    requires std::is_enum_v<E>
void Write(std::string& out, E v) {
    Write(out, static_cast<int>(v));
}

template <Record R>
void Write(std::string& out, const R& record);

template <class T>
void Write(std::string& out, const std::vector<T>& list) {
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        Write(out, list[i]);
    }
    out += ']';
}

template <class T>
void Write(std::string& out, const std::optional<T>& value) {
    if (value) Write(out, *value);
    else Write(out, T{});
}

template <Record R>
void Write(std::string& out, const R& record) {
    out += '{';
    bool first = true;
    R::Fields(record, [&out, &first](const char* name, const auto& field) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += name;  // field names are plain identifiers: nothing to escape
        out += "\":";
        Write(out, field);
    });
    out += '}';
}

// Reading.
inline bool Read(const nlohmann::json& j, int& out) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(INT_MAX)) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (!j.is_number_integer()) return false;
    const auto v = j.get<int64_t>();
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

inline bool Read(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

inline bool Read(const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

template <class E>
    requires std::is_enum_v<E>
bool Read(const nlohmann::json& j, E& out) {
    int v = 0;
    if (!Read(j, v)) return false;
    out = static_cast<E>(v);
    return true;
}

template <Record R>
bool Read(const nlohmann::json& j, R& record);

template <class T>
bool Read(const nlohmann::json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    std::vector<T> list(j.size());
    for (size_t i = 0; i < list.size(); ++i)
        if (!Read(j[i], list[i])) return false;
    out = std::move(list);
    return true;
}

template <class T>
bool Read(const nlohmann::json& j, std::optional<T>& out) {
    T value{};
    if (!Read(j, value)) return false;
    out = std::move(value);
    return true;
}

template <Record R>
bool Read(const nlohmann::json& j, R& record) {
    if (!j.is_object()) return false;
    bool ok = true;
    R::Fields(record, [&](const char* name, auto& field) {
        if (!ok) return;
        auto it = j.find(name);
        if (it != j.end()) ok = Read(*it, field);
    });
    return ok;
}

// Reading a stored record field by field: a field that cannot be read keeps its constructed
// value and its path (never its value) is added to `unread`; the rest is kept. A list that is not
// an array stays as constructed; in a list, an entry record that cannot be read is left out and
// a plain value that cannot be read takes its type's default (its place counts). A record with
// `static constexpr bool kReadWhole = true` (a masked amount) is read whole or not at all.
struct Unread {
    std::vector<std::string>& paths;
    void Add(const std::string& path) { paths.push_back(path); }
};

template <class T>
bool ReadStored(const nlohmann::json& j, T& out, const std::string& path, Unread& unread);

template <class R>
concept WholeRecord = Record<R> && requires { requires R::kReadWhole; };

template <class T>
bool ReadStoredValue(const nlohmann::json& j, T& out, const std::string& path, Unread& unread) {
    if (Read(j, out)) return true;
    unread.Add(path);
    return false;
}

template <class T>
bool ReadStored(const nlohmann::json& j, std::vector<T>& out, const std::string& path, Unread& unread) {
    if (!j.is_array()) {
        unread.Add(path);
        return false;
    }
    std::vector<T> list;
    list.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "]";
        T entry{};
        if constexpr (Record<T>) {
            if (!j[i].is_object() || (WholeRecord<T> && !Read(j[i], entry))) {
                unread.Add(at);
                continue;
            }
            if constexpr (!WholeRecord<T>) ReadStored(j[i], entry, at, unread);
        } else if (!Read(j[i], entry)) {
            unread.Add(at);
            entry = T{};
        }
        list.push_back(std::move(entry));
    }
    out = std::move(list);
    return true;
}

template <class T>
bool ReadStored(const nlohmann::json& j, std::optional<T>& out, const std::string& path, Unread& unread) {
    if (!j.is_object() && Record<T>) {
        unread.Add(path);
        return false;
    }
    T value{};
    if (!ReadStored(j, value, path, unread)) return false;
    out = std::move(value);
    return true;
}

template <class T>
bool ReadStored(const nlohmann::json& j, T& out, const std::string& path, Unread& unread) {
    if constexpr (WholeRecord<T>) {
        return ReadStoredValue(j, out, path, unread);
    } else if constexpr (Record<T>) {
        if (!j.is_object()) {
            unread.Add(path);
            return false;
        }
        T::Fields(out, [&](const char* name, auto& field) {
            auto it = j.find(name);
            if (it != j.end()) ReadStored(*it, field, path.empty() ? std::string(name) : path + "." + name, unread);
        });
        return true;
    } else {
        return ReadStoredValue(j, out, path, unread);
    }
}

}  // namespace record_json

// The compact JSON text of a record.
template <record_json::Record R>
std::string RecordToJson(const R& record) {
    std::string out;
    out.reserve(1024);
    record_json::Write(out, record);
    return out;
}

// The record in parsed JSON; none when it is not such a record.
template <record_json::Record R>
std::optional<R> RecordFromJsonValue(const nlohmann::json& j) {
    R record{};
    if (!record_json::Read(j, record)) return std::nullopt;
    return record;
}

// The record in a JSON text; none when the text is not JSON of such a record.
template <record_json::Record R>
std::optional<R> RecordFromJson(std::string_view text) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return RecordFromJsonValue<R>(j);
}

// A stored record's JSON text read field by field (record_json::ReadStored): none only when the
// text is not one JSON object; the paths of fields that took their defaults go to `unread`.
template <record_json::Record R>
std::optional<R> RecordFromStoredJson(std::string_view text, std::vector<std::string>& unread) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    R record{};
    record_json::Unread into{unread};
    record_json::ReadStored(j, record, std::string(), into);
    return record;
}
