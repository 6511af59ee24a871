/*
 * Writes record lists to JSON and reads them back with checks on each value's type. The reader
 * does not stop at a bad value: it remembers that it found a fault and goes on with a fallback.
 * Callers therefore read everything first and look at the fault before they use the result. Lists
 * are written with a separate count, which limits how many entries are read back.
 */
#include "app/save/RecordJson.h"

#include <algorithm>
#include <limits>

namespace orvell {
namespace {

constexpr CountedList kAppValues{"appdatalist", "appdatacnt"};

}  // namespace

void CountedList::write(Json::Value& root, Json::Value entries) const {
    // The count is taken before the entries are moved from. An empty list arrives as null and is
    // written as an empty array, so that its reader still finds an array.
    root[countName] = static_cast<int>(entries.size());
    root[name] = entries.isNull() ? Json::Value(Json::arrayValue) : std::move(entries);
}

// A value converts exactly when the fallback makes no difference to the result.

int CheckedReader::integer(const Json::Value& object, const char* name) {
    const Json::Value& value = json::member(object, name);
    // A value that cannot be converted comes back as 0 from one call and 1 from the other, and the
    // difference marks the fault. A real 0 or 1 gives the same result twice and passes.
    require(value, json::asInt(value, 0) == json::asInt(value, 1));
    return json::asInt(value);
}

std::int64_t CheckedReader::wideInteger(const Json::Value& object, const char* name) {
    const Json::Value& value = json::member(object, name);
    require(value, json::asInt64(value, 0) == json::asInt64(value, 1));
    return json::asInt64(value);
}

double CheckedReader::real(const Json::Value& object, const char* name) {
    const Json::Value& value = json::member(object, name);
    require(value, value.isNumeric());
    return json::asDouble(value);
}

// Numbers are accepted as well as true and false.
bool CheckedReader::flag(const Json::Value& object, const char* name) {
    const Json::Value& value = json::member(object, name);
    require(value, value.isBool() || value.isNumeric());
    return json::asBool(value);
}

std::string CheckedReader::text(const Json::Value& object, const char* name, const char* fallback) {
    const Json::Value& value = json::member(object, name);
    require(value, value.isString());
    return json::asText(value, fallback);
}

std::vector<const Json::Value*> CheckedReader::entries(const Json::Value& root, CountedList list) {
    const Json::Value& array = json::member(root, list.name);
    require(array, array.isArray());
    // Entries beyond the stated count are ignored. A count larger than the array does no harm,
    // because the loop ends with the array.
    return objectsOf(array, integer(root, list.countName));
}

std::vector<const Json::Value*> CheckedReader::entries(const Json::Value& root, const char* name) {
    const Json::Value& array = json::member(root, name);
    require(array, array.isArray());
    // This list has no count of its own, so the limit is set out of reach.
    return objectsOf(array, std::numeric_limits<int>::max());
}

// The pointers lead into the given JSON, which must outlive them and stay unchanged. Anything but
// an array gives an empty result.
std::vector<const Json::Value*> CheckedReader::objectsOf(const Json::Value& array, int count) {
    std::vector<const Json::Value*> objects;
    if (!array.isArray()) return objects;
    for (const Json::Value& entry : array) {
        if (std::ssize(objects) >= count) break;
        // Read as an object without members, it would put zeros over the first stage or value.
        if (!entry.isObject()) m_foundFault = true;
        // A faulty entry is still returned, so the caller has to heed the recorded fault and not
        // the number of entries.
        objects.push_back(&entry);
    }
    return objects;
}

// A missing or null member is no fault and simply takes its fallback, so a record that lacks a
// field can still be read. Once set, the fault is not cleared here.
void CheckedReader::require(const Json::Value& value, bool fits) {
    if (!fits && !value.isNull()) m_foundFault = true;
}

// Writes each code pair that subCounts allows, even those with value zero. Counts of 2 and 1 give
// the pairs (0,0), (0,1) and (1,0).
void AppValueList::write(Json::Value& root, const AppValues& values) const {
    Json::Value entries;
    for (int main = 0; main < std::ssize(subCounts); ++main) {
        for (int sub = 0; sub < subCounts[main]; ++sub) {
            Json::Value entry;
            entry[mainName] = main;
            entry[subName] = sub;
            entry[valueName] = values.getExactValue({main, sub});
            entries.append(std::move(entry));
        }
    }
    kAppValues.write(root, std::move(entries));
}

// Returns the values without storing them, so that the caller can discard them all if the reader
// has found a fault.
std::vector<AppValueList::Entry> AppValueList::read(const Json::Value& root, CheckedReader& reader) const {
    std::vector<Entry> values;
    for (const Json::Value* entry : reader.entries(root, kAppValues)) {
        const AppDataCode code{reader.integer(*entry, mainName), reader.integer(*entry, subName)};
        values.push_back({code, reader.real(*entry, valueName)});
    }
    return values;
}

}  // namespace orvell
