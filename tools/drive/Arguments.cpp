/*
 * Reads a command line word by word from a string stream and checks what it reads, throwing
 * CommandError at the first word that does not fit. Each call consumes its words, so callers ask
 * in the order of the line and finish with rest() or end().
 */
#include "drive/Arguments.h"

#include <charconv>

#include "engine/core/Log.h"

namespace orvell::drive {
namespace {

constexpr double kFarthestCoordinate = 100'000;

template <class Number>
Number parseInRange(const std::string& text, const char* what, Number least, Number most) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters fail the end check: "1.5" read as a whole number stops at the point. NaN
    // fails both comparisons.
    if (error == std::errc() && end == text.data() + text.size() && value >= least && value <= most) {
        return value;
    }
    throw CommandError(formatText("%s must be a number from %.0f to %.0f, not \"%s\"", what,
                                  static_cast<double>(least), static_cast<double>(most), text.c_str()));
}

}  // namespace

std::string Arguments::word(const char* what) {
    std::string text;
    if (m_words >> text) return text;
    throw CommandError(formatText("%s is missing", what));
}

double Arguments::number(const char* what, double least, double most) {
    return parseInRange(word(what), what, least, most);
}

long long Arguments::wholeNumber(const char* what, long long least, long long most) {
    return parseInRange(word(what), what, least, most);
}

Vec2 Arguments::point() {
    // Braced initialisers run left to right, so X is taken off the line before Y.
    return {static_cast<float>(number("X", -kFarthestCoordinate, kFarthestCoordinate)),
            static_cast<float>(number("Y", -kFarthestCoordinate, kFarthestCoordinate))};
}

std::string Arguments::rest(const char* what) {
    std::string text;
    if (!std::getline(m_words >> std::ws, text)) throw CommandError(formatText("%s is missing", what));
    return text.erase(text.find_last_not_of(" \t\r") + 1);
}

void Arguments::end() {
    if (std::string extra; m_words >> extra) throw CommandError("unexpected \"" + extra + "\"");
}

}  // namespace orvell::drive
