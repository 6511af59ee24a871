// Comparing, splitting and replacing in texts. Letter case means that of ASCII; other bytes are left alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvell::qvutils {

/// Equal but for letter case.
bool iequals(std::string_view a, std::string_view b);
/// `text` begins with `prefix`, but for letter case.
bool istartsWith(std::string_view text, std::string_view prefix);
void xstrupr(std::string& text);
void xstrlor(std::string& text);

/// Appends the pieces between delimiters. Empty pieces count, except after a delimiter at the very end.
void parse(std::vector<std::string>& out, std::string_view source, char delimiter);
std::vector<std::string>& str_split(std::string_view source, char delimiter, std::vector<std::string>& out);
std::vector<std::string> str_split(std::string_view source, char delimiter);
/// The pieces that are not empty, between any of the delimiters.
std::vector<std::string> split(std::string_view source, std::string_view delimiters);

/// Replaces every `from`, going on after each inserted text.
void findAndReplace(std::string& target, std::string_view from, std::string_view to);
/// Replaces every `from`, searching each inserted text again unless that could never end.
void ReplaceString(std::string& target, std::string_view from, std::string_view to);

/// One signed byte to one wide character and back, without decoding.
std::wstring StringToWString(std::string_view text);
std::string WStringToString(std::wstring_view text);

}  // namespace orvell::qvutils
