/*
 * Replaces each braced part of a text by a variable or by the result of a sum. A part that is
 * exactly a variable's name is copied as it stands; anything else goes to a recursive descent
 * parser. There, sum calls product, product calls factor, and factor calls sum again for brackets
 * and arguments. All of them consume the same remaining text from the front, so the order of their
 * calls is the order of reading.
 */
#include "baker/sources/Expression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "baker/sources/Words.h"
#include "engine/core/Log.h"

namespace orvell::baker {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// From 0 to 1, scattered, and always the same for the same seed.
double scatter(double seed) {
    // Seeds are told apart to a thousandth: 1.5 becomes 1500. Without the added constant, seed 0
    // would stay 0 through every multiplication.
    auto bits = static_cast<std::uint32_t>(std::llround(seed * 1000)) + 0x9e3779b9u;
    for (const std::uint32_t factor : {0x85ebca6bu, 0xc2b2ae35u, 0x27d4eb2fu}) {
        bits = (bits ^ bits >> 15) * factor;
    }
    // Dividing 32 bits by 2 to the power of 32 keeps the result below 1.
    return std::ldexp(bits ^ bits >> 16, -32);
}

// Needs at least one value, since min and max of an empty range are undefined; arguments() sees to
// that. Angles are in degrees, so sin(30) is 0.5.
double call(std::string_view name, const std::vector<double>& values) {
    if (name == "min") return std::ranges::min(values);
    if (name == "max") return std::ranges::max(values);
    if (values.size() == 1) {
        if (name == "sin") return std::sin(values[0] * kRadiansPerDegree);
        if (name == "cos") return std::cos(values[0] * kRadiansPerDegree);
        if (name == "abs") return std::abs(values[0]);
        if (name == "floor") return std::floor(values[0]);
        if (name == "sqrt") return std::sqrt(values[0]);
        if (name == "rand") return scatter(values[0]);
    }
    throw std::invalid_argument("no function " + std::string(name) + " with these arguments");
}

class Arithmetic {
public:
    Arithmetic(std::string_view text, const Variables& variables) : m_rest(text), m_variables(variables) {}

    double evaluate() {
        const double value = sum();
        // A refused accept has still skipped the blanks, so trailing ones are gone by now and only
        // real leftovers, such as the bracket in "2)", are reported.
        if (!m_rest.empty()) throw std::invalid_argument("unexpected \"" + std::string(m_rest) + "\"");
        // Dividing by 0 or taking the root of -1 does not throw by itself; it shows here as
        // infinity or NaN.
        if (!std::isfinite(value)) throw std::invalid_argument("the result is not a number");
        return value;
    }

private:
    bool accept(char sign) {
        // Only the blank is skipped, so a tab or a line break ends up inside a word.
        while (m_rest.starts_with(' ')) {
            m_rest.remove_prefix(1);
        }
        if (!m_rest.starts_with(sign)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    double sum() {
        // The running value makes operators of equal rank work from the left: 10-4-3 is 3, not 9.
        double value = product();
        while (true) {
            if (accept('+')) {
                value += product();
            } else if (accept('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (accept('*')) {
                value *= factor();
            } else if (accept('/')) {
                value /= factor();
            } else if (accept('%')) {
                // fmod keeps the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (accept('-')) return -factor();
        if (accept('(')) return closed(sum());
        const std::string_view name = word();
        if (accept('(')) return closed(call(name, arguments()));
        const auto variable = m_variables.find(name);
        // A variable's value must be a plain number, as it is not parsed again: "-3" works, "2+3"
        // is refused. An empty word, as after "2 *", is refused too.
        return toNumber(variable == m_variables.end() ? name : variable->second);
    }

    std::string_view word() {
        // Leading blanks must be gone already, which the accept calls in factor take care of.
        const std::string_view word = m_rest.substr(0, m_rest.find_first_of(" +-*/%(),"));
        m_rest.remove_prefix(word.size());
        return word;
    }

    std::vector<double> arguments() {
        std::vector<double> values;
        do {
            values.push_back(sum());
        } while (accept(','));
        return values;
    }

    double closed(double value) {
        if (!accept(')')) throw std::invalid_argument("a bracket is not closed");
        return value;
    }

    std::string_view m_rest;
    const Variables& m_variables;
};

}  // namespace

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) throw std::invalid_argument("a brace is not closed");
        const std::string_view expression = text.substr(open + 1, close - open - 1);
        // The exact name is tried first, so a variable that holds no number can still be inserted.
        const auto variable = variables.find(expression);
        result += text.substr(0, open);
        result += variable != variables.end()
                      ? variable->second
                      : formatText("%g", Arithmetic(expression, variables).evaluate());
        // What was inserted is not searched again, so braces in a variable's value stay as they
        // are.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace orvell::baker
