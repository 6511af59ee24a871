// A JSON object that one of the host's services keeps in the data folder.
#pragma once

#include <string>

#include "engine/core/Json.h"

namespace orvell {

class Document {
public:
    /// Reads the file. A missing one is an empty object; a damaged one is set aside first.
    explicit Document(const std::string& fileName);

    const Json::Value& value() const { return m_value; }
    /// Writes the new value. When that fails, the file and value() both stay as they were.
    bool replace(Json::Value value);
    /// Keeps the file as "<name>.replaced", and goes on as an empty object. False when it cannot.
    bool archive();

private:
    std::string m_path;
    Json::Value m_value = Json::objectValue;
};

}  // namespace orvell
