/*
 * Turns numbers into text and back, along with a few integer helpers. The integer conversions
 * share digitsOf, and the itoa versions that return a new string also cut the result to its last
 * 30 characters. dtoa picks between plain and scientific notation by the size of the number, and
 * both forms get their digits from decimalDigits.
 */
#include "toolkit/util/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace orvell::qvutils {
namespace {

template <class Integer>
std::string digitsOf(Integer value, int base) {
    // std::to_chars requires a base in this range; others give an empty text.
    if (base < 2 || base > 36) return {};
    // A sign and 64 binary digits.
    std::array<char, 65> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, base).ptr};
}

std::string lowestDigits(const std::string& digits) {
    constexpr std::size_t kMaxDigits = 30;
    // Among 32-bit values only base 2 can exceed the limit, and then the leading digits go, with
    // any sign.
    return digits.substr(digits.size() - std::min(digits.size(), kMaxDigits));
}

/// Writes a positive number from the digit of 10^`place` down, until next to nothing is left of it.
std::string decimalDigits(double magnitude, int place) {
    constexpr double kNegligible = 1e-14;
    std::string text;
    // 12.5 from place 1 writes 1, then 2 and the point, then 5. Whole numbers go on down to place
    // 0, so 120 keeps its last zero.
    for (;; --place) {
        const double weight = std::pow(10.0, place);
        // Rounding in the subtraction can leave a value just below zero, whose floor of -1 would
        // put a minus sign among the digits.
        const int digit = std::max(0, static_cast<int>(std::floor(magnitude / weight)));
        text += std::to_string(digit);
        magnitude -= digit * weight;
        if (place == 0 && magnitude > 0) text += '.';
        if (place <= 0 && magnitude <= kNegligible) return text;
    }
}

std::string scientificDigits(double magnitude, int exponent) {
    // The powers of ten below this one lose their precision, or are 0.
    constexpr int kLowestPower = -300;
    const int power = std::max(exponent, kLowestPower);
    // Dividing in two steps keeps both powers exact enough: exponent -310 divides by 1e-300 and
    // then by 1e-10. From -300 up the second divisor is 1.
    const double mantissa = magnitude / std::pow(10.0, power) / std::pow(10.0, exponent - power);
    return decimalDigits(mantissa, 0) + formatText("e%+d", exponent);
}

}  // namespace

std::string itoa(int value, int base) {
    return lowestDigits(digitsOf(value, base));
}

std::string itoa(unsigned value, int base) {
    return lowestDigits(digitsOf(value, base));
}

std::string& itoa(int value, std::string& out, int base) {
    return out = digitsOf(value, base);
}

std::string& itoa(unsigned value, std::string& out, int base) {
    return out = digitsOf(value, base);
}

std::string& ltoa(long long value, std::string& out, int base) {
    return out = digitsOf(value, base);
}

std::string& ltoa(unsigned long long value, std::string& out, int base) {
    return out = digitsOf(value, base);
}

std::string clarify_number(std::int64_t value) {
    constexpr int kGroupSize = 3;
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps the remaining positions valid. The strict comparison stops
    // before the first digit, so -123456 becomes -123,456 without a comma after the sign.
    for (int at = static_cast<int>(text.size()) - kGroupSize; at > firstDigit; at -= kGroupSize) {
        text.insert(at, 1, ',');
    }
    return text;
}

std::string ftoa(double value, int precision) {
    constexpr int kMaxPrecision = 9;
    constexpr int kDefaultPrecision = 4;
    return formatText("%.*f", precision >= 0 && precision <= kMaxPrecision ? precision : kDefaultPrecision,
                      value);
}

std::string dtoa(double value) {
    if (std::isnan(value)) return "nan";
    // Zero and infinity have to leave before the logarithm, whose infinite result could not be
    // converted to an int.
    if (value == 0) return "0";
    const std::string sign = value < 0 ? "-" : "";
    if (isinf__(value)) return sign + "inf";

    // The powers of ten from which on a number is written in scientific form.
    constexpr int kTinyPlace = -9;
    constexpr int kHugePlace = 14;
    constexpr int kHugeNegativePlace = 9;
    const double magnitude = std::abs(value);
    const int place = static_cast<int>(std::log10(magnitude));
    // The cast truncates towards zero, so below 1 the place is one too high: 5e-10 has a logarithm
    // of about -9.3 and place -9, but needs exponent -10.
    if (place <= kTinyPlace) return sign + scientificDigits(magnitude, place - 1);
    if (place >= (value < 0 ? kHugeNegativePlace : kHugePlace)) {
        return sign + scientificDigits(magnitude, place);
    }
    // Fractions start at the units, which gives 0.5 its leading zero.
    return sign + decimalDigits(magnitude, std::max(place, 0));
}

bool isinf__(double value) {
    return std::isinf(value);
}

std::int64_t my_atoll(std::string_view digits) {
    std::uint64_t value = 0;
    for (const char digit : digits) {
        // Expects digits only, with no sign. Unsigned arithmetic makes an overlong number wrap
        // instead of overflowing a signed type.
        value = value * 10 + (digit - '0');
    }
    return static_cast<std::int64_t>(value);
}

int result_Pow(int base, int exponent) {
    // Unsigned for the same wrapping. An exponent of 0 or less skips the loop and gives 1.
    std::uint32_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= static_cast<std::uint32_t>(base);
    }
    return static_cast<int>(power);
}

int pow_(int base, int exponent) {
    // Exponents below 1 count as 1, so pow_(7, 0) is 7, where result_Pow gives 1.
    return result_Pow(base, std::max(exponent, 1));
}

}  // namespace orvell::qvutils
