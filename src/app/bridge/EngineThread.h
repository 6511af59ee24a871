// Tells the natives where the application is in its life, and so where their work may run.
#pragma once

namespace orvell {

enum class AppPhase { NotLaunched, Running, Ended };

/// The thread that sets Running is the engine's.
void setAppPhase(AppPhase phase);

}  // namespace orvell
