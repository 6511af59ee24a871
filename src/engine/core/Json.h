// Reading and writing JSON without exceptions: a missing or mistyped value gives the caller's fallback.
//
// Build values with Json::Value's own operator[] and append. Read anything that came from outside only
// through these helpers, because Json::Value's accessors throw on the wrong type.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvell::json {

/// A value inside more arrays and objects than this does not parse.
constexpr int kMaxDepth = 64;

/// Nothing when the text is not JSON. Text after the first value is ignored.
std::optional<Json::Value> parse(std::string_view text);
/// The same, but nothing unless the value is an object.
std::optional<Json::Value> parseObject(std::string_view text);

/// Indented, with a closing line break, as Json::StyledWriter writes.
std::string writeStyled(const Json::Value& value);
/// One line without spaces or a closing line break.
std::string writeCompact(const Json::Value& value);

// --- Navigation. What is not there is a null value, so calls can be chained.

const Json::Value& member(const Json::Value& object, std::string_view name);
const Json::Value& element(const Json::Value& array, int index);
/// The member if it is an array, else an empty one: always safe to loop over.
const Json::Value& arrayMember(const Json::Value& object, std::string_view name);
/// The object has such a member and it is not null.
bool has(const Json::Value& object, std::string_view name);

// --- Values

/// A string as it is; a number or a boolean written out.
std::string asText(const Json::Value& value, std::string_view fallback = {});
/// A number, its fraction dropped, or a boolean as 0 or 1. A string or a number out of range gives the
/// fallback.
int asInt(const Json::Value& value, int fallback = 0);
std::int64_t asInt64(const Json::Value& value, std::int64_t fallback = 0);
/// Always finite.
double asDouble(const Json::Value& value, double fallback = 0);
float asFloat(const Json::Value& value, float fallback = 0);
/// A boolean, or whether a number is not 0.
bool asBool(const Json::Value& value, bool fallback = false);

// --- Members of an object, by the rules above

std::string getText(const Json::Value& object, std::string_view name, std::string_view fallback = {});
int getInt(const Json::Value& object, std::string_view name, int fallback = 0);
std::int64_t getInt64(const Json::Value& object, std::string_view name, std::int64_t fallback = 0);
double getDouble(const Json::Value& object, std::string_view name, double fallback = 0);
float getFloat(const Json::Value& object, std::string_view name, float fallback = 0);
bool getBool(const Json::Value& object, std::string_view name, bool fallback = false);

}  // namespace orvell::json
