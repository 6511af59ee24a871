// orvell-cascade, the desktop program.
#include "host/desktop/Options.h"
#include "host/desktop/Window.h"

// Parses the arguments, then either returns the exit code that parsing gave or plays with the
// options it gave.
int main(int argc, char** argv) {
    const auto parsed = orvell::parseOptions(argc, argv, orvell::Program::Game);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return orvell::playInWindow(std::get<orvell::Options>(parsed));
}
