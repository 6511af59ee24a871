// The words of a command line, read one at a time.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/Geometry.h"

namespace orvell::drive {

/// Becomes the "error" of the command's reply.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Each reader throws CommandError, naming `what` it wanted, when the next word is not that.
class Arguments {
public:
    explicit Arguments(const std::string& line) : m_words(line) {}

    std::string word(const char* what);
    double number(const char* what, double least, double most);
    long long wholeNumber(const char* what, long long least, long long most);
    Vec2 point();
    /// The remainder of the line, spaces and all.
    std::string rest(const char* what);
    /// Complains about words that are left over.
    void end();

private:
    std::istringstream m_words;
};

}  // namespace orvell::drive
