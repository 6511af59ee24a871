/*
 * Parses and writes JSON with jsoncpp, and reads its values through type checks so that a wrong
 * type does not throw. Lookups return references, with a shared null or empty array standing in
 * for what is absent, so they can feed one another and the converters. The converters test the
 * type before they call an accessor, and the readers of named members are a lookup followed by a
 * conversion, which keeps the rules for each type in one place.
 */
#include "engine/core/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace orvell::json {
namespace {

std::unique_ptr<Json::CharReader> makeReader() {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowTrailingCommas"] = false;
    // The reader counts the innermost value as a level too.
    builder["stackLimit"] = kMaxDepth + 1;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

std::optional<std::int64_t> wholeNumber(const Json::Value& value) {
    if (value.isBool()) return value.asBool();
    if (value.isInt64()) return value.asInt64();
    // Numbers with a fraction get here, and the cast drops it towards zero: 2.9 gives 2 and -2.9
    // gives -2. Casting a double outside the int64 range is undefined, hence the bound, which NaN
    // fails too. An unsigned integer above that range is not a realValue and gives nothing.
    if (value.type() == Json::realValue && std::abs(value.asDouble()) < 0x1p63) {
        return static_cast<std::int64_t>(value.asDouble());
    }
    return std::nullopt;
}

}  // namespace

std::optional<Json::Value> parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    try {
        Json::Value value;
        // A syntax error returns false while excessive nesting throws; both end in the same empty
        // result.
        if (makeReader()->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // That is how the reader reports nesting beyond its limit.
    }
    return std::nullopt;
}

std::optional<Json::Value> parseObject(std::string_view text) {
    std::optional<Json::Value> value = parse(text);
    if (value && !value->isObject()) return std::nullopt;
    return value;
}

std::string writeStyled(const Json::Value& value) {
    return Json::StyledWriter().write(value);
}

std::string writeCompact(const Json::Value& value) {
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    return writer.write(value);
}

// The result refers into `object` when the member exists, so it must not outlive that value.
const Json::Value& member(const Json::Value& object, std::string_view name) {
    const Json::Value* found =
        object.isObject() ? object.find(name.data(), name.data() + name.size()) : nullptr;
    return found ? *found : Json::Value::nullSingleton();
}

const Json::Value& element(const Json::Value& array, int index) {
    // An index past the end needs no test, because the const operator[] returns the null value
    // there. A negative one would fail inside jsoncpp.
    return array.isArray() && index >= 0 ? array[index] : Json::Value::nullSingleton();
}

const Json::Value& arrayMember(const Json::Value& object, std::string_view name) {
    // Static because it is returned by reference and must outlive the call.
    static const Json::Value empty(Json::arrayValue);
    const Json::Value& value = member(object, name);
    return value.isArray() ? value : empty;
}

bool has(const Json::Value& object, std::string_view name) {
    return !member(object, name).isNull();
}

std::string asText(const Json::Value& value, std::string_view fallback) {
    // asString() would throw for an array or object and turn null into empty text, which would
    // hide the fallback.
    return value.isString() || value.isNumeric() || value.isBool() ? value.asString() : std::string(fallback);
}

int asInt(const Json::Value& value, int fallback) {
    const std::optional<std::int64_t> number = wholeNumber(value);
    // 3000000000 fits in 64 bits but not in an int, so it gives the fallback instead of wrapping.
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

std::int64_t asInt64(const Json::Value& value, std::int64_t fallback) {
    return wholeNumber(value).value_or(fallback);
}

double asDouble(const Json::Value& value, double fallback) {
    // Booleans are not numeric here: true gives the fallback, though asInt() reads it as 1.
    return value.isNumeric() && std::isfinite(value.asDouble()) ? value.asDouble() : fallback;
}

float asFloat(const Json::Value& value, float fallback) {
    const double number = asDouble(value, fallback);
    // A finite double can still be too large for a float: 1e300 gives the fallback.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

bool asBool(const Json::Value& value, bool fallback) {
    // jsoncpp reads null as false, so null is kept out to let a fallback of true through.
    return value.isBool() || value.isNumeric() ? value.asBool() : fallback;
}

std::string getText(const Json::Value& object, std::string_view name, std::string_view fallback) {
    return asText(member(object, name), fallback);
}

int getInt(const Json::Value& object, std::string_view name, int fallback) {
    return asInt(member(object, name), fallback);
}

std::int64_t getInt64(const Json::Value& object, std::string_view name, std::int64_t fallback) {
    return asInt64(member(object, name), fallback);
}

double getDouble(const Json::Value& object, std::string_view name, double fallback) {
    return asDouble(member(object, name), fallback);
}

float getFloat(const Json::Value& object, std::string_view name, float fallback) {
    return asFloat(member(object, name), fallback);
}

bool getBool(const Json::Value& object, std::string_view name, bool fallback) {
    return asBool(member(object, name), fallback);
}

}  // namespace orvell::json
