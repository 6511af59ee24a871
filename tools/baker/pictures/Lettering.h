// Shapes words into outlines that a drawing can fill and stroke.
#pragma once

#include <string>

namespace orvell::baker {

/// Half the height of a capital, in text sizes: what the eye takes for the middle of a line.
constexpr double kMiddleAboveBaseline = 0.35;

struct Lettering {
    enum class Align { Left, Centre, Right };

    std::string text;  ///< UTF-8
    std::string language = "en";
    std::string font = "Quicksand Bold";
    double size = 32;  ///< in pixels, before shrinking
    /// The text shrinks until it fits this box; 0 is no limit.
    double width = 0;
    double height = 0;
    bool wrap = false;
    Align align = Align::Centre;
    /// The vertical middle of the text, and its left edge, middle or right edge by `align`.
    double x = 0;
    double y = 0;
};

struct Outline {
    std::string path;    ///< SVG path data
    double size = 0;     ///< in pixels, after shrinking
    double advance = 0;  ///< the width of the longest line
};

/// Throws std::invalid_argument when no installed font has one of the characters.
Outline outlineOf(const Lettering& lettering);

}  // namespace orvell::baker
