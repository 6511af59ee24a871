/*
 * Plays by chance in rounds: a random number of antics, then a proof that the player can still get
 * out, then perhaps a stage opened directly. The choices made here come from one Dice, so adding
 * or reordering a roll changes the rest of the run for a given seed. Callbacks set in the
 * constructor pass the game's calls and steps to the opponent and count steps by place. Those
 * counts and the tally of antics end up in report().
 */
#include "monkey/Monkey.h"

#include <stdexcept>

#include "app/AppManager.h"
#include "bot/Bot.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "monkey/MoreGames.h"
#include "monkey/WayOut.h"

namespace orvell::monkey {
namespace {

constexpr int kStepsPerMinute = 60 * kStepsPerSecond;
constexpr int kMaxAnticsBetweenProofs = 200;

/// Korea has an agreement screen of its own, and Germany the consent screen.
constexpr std::pair<const char*, const char*> kLocales[] = {
    {"en_US", "US"}, {"ko_KR", "KR"}, {"de_DE", "DE"}, {"ja_JP", "JP"}, {"th_TH", "TH"}};
/// Small frames are quick to draw; the second has another shape than the design.
constexpr Size kFrames[] = {{360, 640}, {480, 640}};

}  // namespace

struct Monkey::Antic {
    const char* name;
    /// Chances in a thousand.
    int weight;
    void (Monkey::*perform)();
};

Monkey::Monkey(std::uint32_t seed) : m_dice(seed), m_opponent(seed) {
    // Both callbacks hold this, so a Monkey must stay where it was constructed.
    m_game.onCall = [this](const StaticCall& call) { m_opponent.hear(call); };
    m_game.onStep = [this] {
        m_opponent.step();
        ++m_stepsByPlace[director().isPaused() ? "background" : nameOfPlace()];
    };
}

void Monkey::play(int minutes) {
    // The time is checked only between rounds, so a run goes past its minutes until the current
    // round is finished. The 1LL keeps the product from overflowing an int.
    while (m_game.stepCount() < 1LL * minutes * kStepsPerMinute) {
        for (int left = m_dice.between(1, kMaxAnticsBetweenProofs); left > 0; --left) {
            // An earlier antic or the last proof may have quit the game, and the next antic needs
            // one.
            if (!m_game.isRunning()) relaunch();
            doOneAntic();
            // Often in the very next step, to meet what is still opening or closing.
            if (!m_dice.oneIn(3)) m_game.step(m_dice.below(kStepsPerSecond / 2));
        }
        proveWayOut();
        if (m_game.isRunning() && m_dice.oneIn(2)) startAnyGame();
    }
}

std::string Monkey::report() const {
    std::string text;
    for (const auto& [place, steps] : m_stepsByPlace) {
        text += formatText("%7.1f minutes: %s\n", 1.0 * steps / kStepsPerMinute, place.c_str());
    }
    for (const auto& [what, count] : m_tally) {
        text += formatText("%7d times: %s\n", count, what.c_str());
    }
    return text + formatText("%7.1f minutes in all\n", 1.0 * m_game.stepCount() / kStepsPerMinute);
}

void Monkey::doOneAntic() {
    static constexpr Antic kAntics[] = {
        {"tap a button", 440, &Monkey::tapButton},
        {"tap anywhere", 200, &Monkey::tapAnywhere},
        {"drag", 110, &Monkey::drag},
        {"press back", 80, &Monkey::pressBack},
        {"press two buttons", 50, &Monkey::pressTwoButtons},
        {"hold a button", 50, &Monkey::holdThroughAnotherAntic},
        {"visit the background", 25, &Monkey::visitBackground},
        {"draw a frame", 20, &Monkey::drawFrame},
        {"let the bot play", 13, &Monkey::letTheBotPlay},
        {"look away", 10, &Monkey::lookAway},
        {"close the game", 2, &Monkey::relaunch},
    };
    // The weights add up to 1000, so each roll from 0 to 999 lands on an antic; a new one must
    // take its share from the others. A roll of 700 drops to 260, then 60, then -50 at the third
    // entry, which picks the drag.
    int chance = m_dice.below(1000);
    for (const Antic& antic : kAntics) {
        if ((chance -= antic.weight) >= 0) continue;
        logInfo("monkey: step %lld, %s: %s", m_game.stepCount(), nameOfPlace(), antic.name);
        // Logged and counted before it runs, so an antic that throws is still the last one named.
        ++m_tally[antic.name];
        return (this->*antic.perform)();
    }
}

void Monkey::proveWayOut() {
    logInfo("monkey: step %lld, %s: find the way out", m_game.stepCount(), nameOfPlace());
    findWayToIdleMenu(m_game, m_dice);
    // Quitting counts as a way out just as the idle menu does, which is why play() checks for a
    // running game afterwards.
    ++m_tally[m_game.isRunning() ? "way out: to the idle menu" : "way out: by quitting"];
    // The body throws on the first name, so the loop is really a test for an empty list that can
    // also say what is missing.
    for (const std::string& name : files::missingResources()) {
        throw std::runtime_error(name + " is missing");
    }
}

/// Taps alone would hardly ever reach the later stages, or an empty purse.
void Monkey::startAnyGame() {
    // The repeated entry makes half of the picks GAME_MODE_STAGE.
    constexpr GAME_MODE kModes[] = {GAME_MODE_STAGE, GAME_MODE_STAGE, GAME_MODE_ARCADE, GAME_MODE_MULTI};
    const GAME_MODE mode = m_dice.pick(kModes);
    const int count = bot::stageCount(mode);
    // The first stages are the ones with tips.
    const int index = m_dice.below(m_dice.oneIn(2) ? std::min(count, 40) : count);
    if (m_dice.oneIn(2)) {
        for (const AppDataCode stock : {kRubies, kFireBallStock, kSameColorStock}) {
            currentSave().setAmount(stock, 0);
        }
    }
    bot::openPlayScreen(mode, index, [this] { m_game.step(); });
    if (m_dice.oneIn(2)) letTheBotPlay();
}

Vec2 Monkey::anyPoint() {
    // A drag can leave the window.
    constexpr int kMargin = 20;
    const auto upTo = [&](float side) {
        return static_cast<float>(m_dice.between(-kMargin, static_cast<int>(side) + kMargin));
    };
    return {upTo(kPhoneFrame.width), upTo(kPhoneFrame.height)};
}

Vec2 Monkey::anyButton() {
    const std::vector<Vec2> buttons = findButtons();
    // The dice can't pick from an empty list, so a screen without buttons gets a point anywhere.
    return buttons.empty() ? anyPoint() : m_dice.pick(buttons);
}

// --- The antics

void Monkey::drag() {
    const Vec2 from = m_dice.oneIn(2) ? anyButton() : anyPoint();
    const Vec2 to = anyPoint();
    const int moves = m_dice.between(1, 20);
    m_game.touch(TouchPhase::Began, from);
    for (int move = 1; move <= moves; ++move) {
        // The moves split the line evenly, and the last lands on the end point: four moves stop at
        // 1/4, 1/2, 3/4 and 1. The cast avoids an integer division, which would give 0 until the
        // last move.
        m_game.touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(move) / moves));
    }
    m_game.touch(m_dice.oneIn(10) ? TouchPhase::Cancelled : TouchPhase::Ended, to);
}

void Monkey::pressTwoButtons() {
    const Vec2 first = anyButton();
    const Vec2 second = anyButton();
    // Both fingers go down before either is lifted. The two buttons are picked separately and may
    // be the same one.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        director().input().queueTouch(phase, first);
        m_game.touch(phase, second, 1);
    }
}

void Monkey::holdThroughAnotherAntic() {
    // Differs from finger 1, which pressTwoButtons uses, so that antic doesn't lift the held one.
    constexpr int kThumb = 2;
    const Vec2 point = anyButton();
    m_game.touch(TouchPhase::Began, point, kThumb);
    // This may be another hold, one time in twenty, or a relaunch, after which the touch below
    // ends in a game that never saw it begin.
    doOneAntic();
    m_game.touch(TouchPhase::Ended, point, kThumb);
}

void Monkey::visitBackground() {
    m_game.host().enterBackground();
    m_game.step(m_dice.below(2 * kStepsPerSecond));
    m_game.host().enterForeground();
}

void Monkey::lookAway() {
    m_game.wait(static_cast<float>(m_dice.between(1, 40)));
}

void Monkey::letTheBotPlay() {
    if (!bot::currentPlayScreen()) return;
    const long long steps = m_dice.between(5, 180) * kStepsPerSecond;
    // The bot's seed is rolled from the same dice, so its play repeats with the monkey's seed.
    const bot::Outcome outcome = bot::Bot(m_dice.roll()).play(steps, [this] { m_game.step(); });
    ++m_tally[std::string("bot: ") + bot::nameOf(outcome)];
}

void Monkey::drawFrame() {
    director().draw();
}

void Monkey::relaunch() {
    if (m_dice.oneIn(4)) m_game.forgetPlayer();
    Options options;
    std::tie(options.language, options.country) = m_dice.pick(kLocales);
    options.size = m_dice.pick(kFrames);
    options.verbose = isLogVerbose();
    // The old match belongs to the game that is being replaced, so it is dropped before the new
    // one can make calls.
    m_opponent.forgetMatch();
    m_game.launch(options);
    if (m_dice.oneIn(3)) deliverMoreGames(prepareMoreGames());
    ++m_tally["launch"];
}

}  // namespace orvell::monkey
