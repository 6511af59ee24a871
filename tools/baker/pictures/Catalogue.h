// A picture catalogue: SVG drawings with templates, loops and captions (docs/assets.md).
#pragma once

#include <string>
#include <vector>

#include "baker/core/Atlas.h"
#include "baker/sources/Expression.h"

namespace orvell::baker {

/// One picture of a catalogue in one language, as plain SVG.
struct Drawing {
    std::string name;
    Path source;
    Path folder;        ///< below the packaged resources
    std::string sheet;  ///< empty for a loose file
    int width = 0;
    int height = 0;
    int quality = 0;
    std::string svg;

    /// Throws BakeError when the SVG is broken or refers to an id that it lacks.
    Bitmap render() const;
};

/// Every picture of the catalogue `file`; those with translated captions once per language.
/// The catalogue's expressions can use `variables`.
std::vector<Drawing> readCatalogue(Job& job, const Path& file, const Variables& variables = {});

/// Renders on all cores, keeping the order.
std::vector<Frame> renderAll(const std::vector<Drawing>& drawings);

}  // namespace orvell::baker
