// What the toolkit needs of the application above it.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace orvell {

class ToolkitHost {
public:
    /// The host is not owned; install null before it goes.
    static void install(ToolkitHost* host);
    /// Without an installed host: factors of 1, no sound and no list.
    static ToolkitHost& current();

    virtual ~ToolkitHost() = default;

    /// The scale on each axis that keeps the design space's shape on this screen.
    virtual Vec2 screenFitFactors() const = 0;
    virtual void playButtonClick() = 0;
    /// A downloaded image has been written to the writable folder.
    virtual void onImageDownloaded(const std::string& fileName) = 0;
};

}  // namespace orvell
