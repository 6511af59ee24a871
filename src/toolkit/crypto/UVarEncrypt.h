// Named texts and integers that are held base64-coded, so that a memory scanner does not find them as they
// are.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace orvell {

/// Integers are stored as decimal text, so any getter reads any value. The default is given for a value that
/// is missing or empty; a text that is not a number reads as 0.
class UVarEncrypt {
public:
    virtual ~UVarEncrypt() = default;

    /// Any bytes.
    void SetVar(std::string_view name, std::string_view bytes);
    std::string GetVar(std::string_view name) const;

    void SetVarString(std::string_view name, std::string_view text) { SetVar(name, text); }
    std::string GetVarString(std::string_view name, std::string_view defaultText = {}) const;

    void SetVarInt32(std::string_view name, int value) { SetVarInt64(name, value); }
    int GetVarInt32(std::string_view name, int defaultValue = 0) const;

    void SetVarInt64(std::string_view name, std::int64_t value);
    std::int64_t GetVarInt64(std::string_view name, std::int64_t defaultValue = 0) const;

private:
    std::map<std::string, std::string> m_entries;
};

}  // namespace orvell
