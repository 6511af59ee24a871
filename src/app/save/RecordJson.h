// What the JSON texts of the save and the profile have in common: counted lists, and checked reading.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/save/AppValues.h"
#include "engine/core/Json.h"

namespace orvell {

/// A list, and the member beside it that repeats its length.
struct CountedList {
    const char* name;
    const char* countName;

    void write(Json::Value& root, Json::Value entries) const;
};

/// Reads members and remembers whether any was of the wrong kind, so that a text can be refused as a whole.
/// A missing member is no fault: it reads as 0 or as the fallback.
class CheckedReader {
public:
    bool foundFault() const { return m_foundFault; }

    int integer(const Json::Value& object, const char* name);
    std::int64_t wideInteger(const Json::Value& object, const char* name);
    double real(const Json::Value& object, const char* name);
    bool flag(const Json::Value& object, const char* name);
    std::string text(const Json::Value& object, const char* name, const char* fallback);
    /// As many of a list's objects as its count says, and never more than there are.
    std::vector<const Json::Value*> entries(const Json::Value& root, CountedList list);
    /// Every object of a list that has no count beside it.
    std::vector<const Json::Value*> entries(const Json::Value& root, const char* name);

private:
    void require(const Json::Value& value, bool fits);
    std::vector<const Json::Value*> objectsOf(const Json::Value& array, int count);

    bool m_foundFault = false;
};

/// How a record's text lists its app values.
struct AppValueList {
    struct Entry {
        AppDataCode code;
        double value;
    };

    const char* mainName;
    const char* subName;
    const char* valueName;
    /// The number of sub codes that the text carries, for each main code.
    std::span<const int> subCounts;

    void write(Json::Value& root, const AppValues& values) const;
    std::vector<Entry> read(const Json::Value& root, CheckedReader& reader) const;
};

}  // namespace orvell
