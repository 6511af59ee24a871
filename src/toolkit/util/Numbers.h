// Numbers to text and back, and small integer powers.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace orvell::qvutils {

/// At most the 30 least significant digits, which only matters in base 2.
std::string itoa(int value, int base);
std::string itoa(unsigned value, int base);

/// Every digit, in lower case, after a "-" if negative. A base outside 2 to 36 gives the empty text.
std::string& itoa(int value, std::string& out, int base);
std::string& itoa(unsigned value, std::string& out, int base);
std::string& ltoa(long long value, std::string& out, int base);
std::string& ltoa(unsigned long long value, std::string& out, int base);

/// With commas between groups of three digits: "1,234,567".
std::string clarify_number(std::int64_t value);

/// With `precision` decimals; a precision outside 0 to 9 gives four.
std::string ftoa(double value, int precision);
/// As many digits as it takes, down to 1e-14; very large and very small values in scientific form.
std::string dtoa(double value);
bool isinf__(double value);

/// For texts of digits alone: nothing is checked.
std::int64_t my_atoll(std::string_view digits);

/// Both wrap around at 32 bits. For an exponent below 1 the first gives 1 and the second gives `base`.
int result_Pow(int base, int exponent);
int pow_(int base, int exponent);

/// One more, but never past the largest int: a count from a file may be anything.
constexpr int countUp(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

}  // namespace orvell::qvutils
