/*
 * Compares, splits and replaces text byte by byte. The splitting functions share appendPieces and
 * the replacing ones share replaceAll, so callers differ in which pieces they keep and where the
 * search resumes.
 */
#include "toolkit/util/Text.h"

#include <algorithm>

namespace orvell::qvutils {
namespace {

char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char toUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The source "a,,b," gives "a", "" and "b": the loop ends once the last delimiter is consumed, so
// no empty piece follows it.
void appendPieces(std::vector<std::string>& out, std::string_view source, std::string_view delimiters) {
    while (!source.empty()) {
        const std::string_view piece = source.substr(0, source.find_first_of(delimiters));
        out.emplace_back(piece);
        // The last piece may have no delimiter after it, and remove_prefix must not go past the
        // end.
        source.remove_prefix(std::min(piece.size() + 1, source.size()));
    }
}

/// After each replacement the search goes on `skip` bytes into the inserted text.
void replaceAll(std::string& target, std::string_view from, std::string_view to, std::size_t skip) {
    // An empty text is found at every position, so the loop would never end.
    if (from.empty()) return;
    for (auto at = target.find(from); at != std::string::npos; at = target.find(from, at + skip)) {
        target.replace(at, from.size(), to);
    }
}

}  // namespace

bool iequals(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, toLower, toLower);
}

bool istartsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of a shorter text, which then differs in length from the prefix and
    // is unequal.
    return iequals(text.substr(0, prefix.size()), prefix);
}

void xstrupr(std::string& text) {
    std::ranges::transform(text, text.begin(), toUpper);
}

void xstrlor(std::string& text) {
    std::ranges::transform(text, text.begin(), toLower);
}

void parse(std::vector<std::string>& out, std::string_view source, char delimiter) {
    appendPieces(out, source, {&delimiter, 1});
}

std::vector<std::string>& str_split(std::string_view source, char delimiter, std::vector<std::string>& out) {
    parse(out, source, delimiter);
    return out;
}

std::vector<std::string> str_split(std::string_view source, char delimiter) {
    std::vector<std::string> pieces;
    parse(pieces, source, delimiter);
    return pieces;
}

std::vector<std::string> split(std::string_view source, std::string_view delimiters) {
    std::vector<std::string> pieces;
    appendPieces(pieces, source, delimiters);
    std::erase(pieces, "");
    return pieces;
}

void findAndReplace(std::string& target, std::string_view from, std::string_view to) {
    replaceAll(target, from, to, to.size());
}

void ReplaceString(std::string& target, std::string_view from, std::string_view to) {
    // When two spaces become one, a run of four shrinks to one here but to two in findAndReplace.
    // Replacing "a" with "aa" would match at the same spot forever, so the search then skips the
    // inserted text.
    const bool wouldNeverEnd = to.find(from) != std::string_view::npos;
    replaceAll(target, from, to, wouldNeverEnd ? to.size() : 0);
}

std::wstring StringToWString(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    // The cast makes byte 0xE9 become -23 even where char is unsigned. WStringToString narrows it
    // back to the same byte.
    std::ranges::transform(text, wide.begin(), [](char c) { return static_cast<signed char>(c); });
    return wide;
}

std::string WStringToString(std::wstring_view text) {
    return {text.begin(), text.end()};
}

}  // namespace orvell::qvutils
