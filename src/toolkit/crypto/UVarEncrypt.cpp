/*
 * Keeps named values in a map whose keys and values are both base64 text. All setters end in
 * SetVar and all getters start from GetVar, so the coding happens in these two alone.
 */
#include "toolkit/crypto/UVarEncrypt.h"

#include <cstdlib>

#include "toolkit/crypto/Base64.h"

namespace orvell {

void UVarEncrypt::SetVar(std::string_view name, std::string_view bytes) {
    m_entries.insert_or_assign(base64_encode(name), base64_encode(bytes));
}

std::string UVarEncrypt::GetVar(std::string_view name) const {
    // Coding gives the same text for the same name, so the name can be looked up without decoding
    // any key.
    const auto entry = m_entries.find(base64_encode(name));
    return entry == m_entries.end() ? std::string() : base64_decode(entry->second);
}

std::string UVarEncrypt::GetVarString(std::string_view name, std::string_view defaultText) const {
    const std::string value = GetVar(name);
    return value.empty() ? std::string(defaultText) : value;
}

int UVarEncrypt::GetVarInt32(std::string_view name, int defaultValue) const {
    return static_cast<int>(GetVarInt64(name, defaultValue));
}

void UVarEncrypt::SetVarInt64(std::string_view name, std::int64_t value) {
    SetVar(name, std::to_string(value));
}

std::int64_t UVarEncrypt::GetVarInt64(std::string_view name, std::int64_t defaultValue) const {
    const std::string value = GetVar(name);
    // Reading stops at the first character that does not fit, so "12ab" gives 12.
    return value.empty() ? defaultValue : std::strtoll(value.c_str(), nullptr, 10);
}

}  // namespace orvell
