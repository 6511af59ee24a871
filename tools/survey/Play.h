// One play of a survey: which game it is, and how it went.
#pragma once

#include <cstdint>
#include <string>

#include "bot/Bot.h"
#include "gameplay/GameSettings.h"

namespace orvell::survey {

/// What all the plays of a survey have in common.
struct Setup {
    GAME_MODE mode = GAME_MODE_STAGE;
    bot::Bot::Effort effort = bot::Bot::Effort::Playing;
    /// Resources found here win over the packaged ones. Empty for none.
    std::string overlayDir;
};

enum class Verdict {
    Pending,
    Won,
    Lost,
    /// The game ran on without coming to an end, or one of its steps never returned.
    Stuck,
    Crashed,
    /// The game would not start the stage.
    Refused,
};

struct Play {
    /// Something is wrong with the game, not with the player.
    bool isFault() const { return verdict != Verdict::Won && verdict != Verdict::Lost; }

    /// The stage or map, from 1.
    int stage = 0;
    /// The driver's `seed` command takes this to give the same game.
    std::uint32_t seed = 0;

    Verdict verdict = Verdict::Pending;
    /// From the opening sweep to the decision, or to the continue offer.
    float seconds = 0;
    std::int64_t score = 0;
    int stars = 0;
    int shots = 0;
};

}  // namespace orvell::survey
