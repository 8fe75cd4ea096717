#pragma once
// The plain-record JSON mapper of the saved records, both ways. A record lists its fields once,
// in declaration order, in a static Fields(record, visit) function; writing gives one compact
// object in that order (the same text a JSON library writes), reading fills a record from an
// object.
//
// Reading is strict, since stored text is outside input: a value of the wrong kind, or a number
// that is not a 32-bit integer, fails the whole record. Missing keys keep the values of the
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
