/*
 * Damages an input in place, a change at a time, each picked at random from one of two tables. The
 * table depends on whether the input looks like text or binary. Each change gets the string, a
 * random offset inside it and the dice. The text changes for numbers, values and lines search
 * onward from that offset and do nothing when they find no match.
 */
#include "fuzz/Mutation.h"

#include <algorithm>
#include <string_view>

namespace orvell::fuzz {
namespace {

using monkey::Dice;

constexpr const char* kNumbers[] = {"0",
                                    "1",
                                    "2",
                                    "-1",
                                    "7",
                                    "0.5",
                                    "5000",
                                    "65536",
                                    "2147483647",
                                    "-2147483648",
                                    "4294967296",
                                    "1e-30",
                                    "3e38",
                                    "-1e300",
                                    "9223372036854775807",
                                    "-9223372036854775808"};
constexpr const char* kValues[] = {"null",  "true",      "[]",           "{}",           "[[]]",        "7",
                                   R"("")", R"("%s%n")", R"("../../x")", R"("\u0000|")", "\"\xff\xc3\""};
constexpr std::uint16_t kWords[] = {0, 1, 2, 3, 6, 100, 255, 720, 1280, 0x7fff, 0x8000, 0xffff};

// The offset may fall inside a number, and then only its tail is replaced: from the 2 of 1200,
// picking 7 gives 17. A number that ends the text is fine, since replace() clamps the count.
void replaceNumber(std::string& text, std::size_t from, Dice& dice) {
    const std::size_t start = text.find_first_of("-0123456789", from);
    if (start == std::string::npos) return;
    text.replace(start, text.find_first_not_of("-.0123456789", start) - start, dice.pick(kNumbers));
}

// With [] picked, {"a":5} becomes {"a":[],"_":5}. The colon must follow the quote directly, as in
// compact JSON.
void replaceValue(std::string& text, std::size_t from, Dice& dice) {
    const std::size_t colon = text.find("\":", from);
    if (colon == std::string::npos) return;
    // The old value stays, under a name that nobody asks for, which saves finding its end.
    text.insert(colon + 2, std::string(dice.pick(kValues)) + ",\"_\":");
}

// The copy takes its leading newline along, so it stays a line of its own: in "a\nb\nc", copying
// from the first newline to the second gives "a\nb\nb\nc".
void copyLine(std::string& text, std::size_t from, Dice& dice) {
    const std::size_t start = text.find('\n', from);
    const std::size_t place = text.find('\n', dice.below(text.size()));
    if (start == std::string::npos || place == std::string::npos) return;
    text.insert(place, text.substr(start, text.find('\n', start + 1) - start));
}

/// The tables are made of big-endian words.
void replaceWord(std::string& bytes, std::size_t at, Dice& dice) {
    const std::uint16_t word = dice.pick(kWords);
    // At the last byte only one can be replaced, so the string grows by one.
    bytes.replace(at, 2, {static_cast<char>(word >> 8), static_cast<char>(word)});
}

void replaceByte(std::string& bytes, std::size_t at, Dice& dice) {
    bytes[at] = static_cast<char>(dice.roll());
}

void cut(std::string& bytes, std::size_t at, Dice& dice) {
    bytes.erase(at, dice.oneIn(4) ? std::string::npos : dice.between(1, 16));
}

using Change = void (*)(std::string&, std::size_t, Dice&);
// Repeats are weights: four changes in ten hit a number, and one in ten cuts.
constexpr Change kTextChanges[] = {replaceNumber, replaceNumber, replaceNumber, replaceNumber, replaceValue,
                                   replaceValue,  copyLine,      copyLine,      replaceByte,   cut};
constexpr Change kBinaryChanges[] = {replaceWord, replaceWord, replaceWord, replaceByte, replaceByte, cut};

}  // namespace

std::string mutate(std::string input, Dice& dice) {
    const bool isText = std::ranges::count(input, '\0') <= 2;
    // A cut at offset 0 can leave nothing, and below(0) would divide by zero.
    for (int changes = dice.between(1, 3); changes > 0 && !input.empty(); --changes) {
        const Change change = isText ? dice.pick(kTextChanges) : dice.pick(kBinaryChanges);
        change(input, dice.below(input.size()), dice);
    }
    return input;
}

}  // namespace orvell::fuzz
