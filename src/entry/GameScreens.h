// The one place that knows every screen, and hands them to the application core.
#pragma once

#include "app/Screens.h"

namespace orvell {

/// For GameApp::create.
Screens gameScreens();

}  // namespace orvell
