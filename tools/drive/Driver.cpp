/*
 * Runs one text command at a time against the game: the first word picks a member function from a
 * table, and that function reads its arguments, acts on the host or the director and puts what it
 * has to say in m_reply. Arguments are read to the end before the game is touched, so a malformed
 * line changes nothing. Commands that move time forward go through step(), where real-time pacing
 * happens, and calls the game makes meanwhile pile up in m_calls until they are asked for.
 */
#include "drive/Driver.h"

#include <cmath>
#include <limits>
#include <map>
#include <thread>

#include "app/bridge/Natives.h"
#include "bot/Navigation.h"
#include "drive/GameState.h"
#include "engine/render/PictureCodec.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "toolkit/util/Random.h"

namespace orvell::drive {
namespace {

constexpr long long kMaxSeconds = 24 * 60 * 60;
/// A script that never asks for the calls must not fill the memory with them.
constexpr std::size_t kMaxRecordedCalls = 10'000;
constexpr std::uint32_t kFirstSeed = 1;

GAME_MODE parseMode(const std::string& word) {
    if (word == "stage") return GAME_MODE_STAGE;
    if (word == "arcade") return GAME_MODE_ARCADE;
    if (word == "computer") return GAME_MODE_MULTI;
    throw CommandError("start takes stage, arcade or computer, not \"" + word + "\"");
}

long long takeSecondsAsSteps(Arguments& arguments) {
    const double seconds = arguments.number("SECONDS", 0, kMaxSeconds);
    arguments.end();
    // Rounds to the nearest step, so less than half a step gives none.
    return std::llround(seconds * kStepsPerSecond);
}

}  // namespace

bool Driver::launch(const Options& options) {
    m_realtime = options.realtime;
    // The callback captures this, so the driver must stay at one address for as long as the host
    // can make calls.
    m_host = DesktopHost::launchOffscreen(
        options, {.observeCall = [this](const StaticCall& call) { recordCall(call); }});
    // The game seeds itself from the time of day, and a script must always give the same game.
    if (!m_realtime) qvutils::srand(kFirstSeed);
    return m_host != nullptr;
}

Json::Value Driver::execute(const std::string& line) {
    static const std::map<std::string, void (Driver::*)(Arguments&)> kCommands = {
        {"step", &Driver::commandStep},
        {"wait", &Driver::commandWait},
        {"down", &Driver::commandDown},
        {"move", &Driver::commandMove},
        {"up", &Driver::commandUp},
        {"tap", &Driver::commandTap},
        {"back", &Driver::commandBack},
        {"background", &Driver::commandBackground},
        {"foreground", &Driver::commandForeground},
        {"seed", &Driver::commandSeed},
        {"start", &Driver::commandStart},
        {"autoplay", &Driver::commandAutoplay},
        {"event", &Driver::commandEvent},
        {"calls", &Driver::commandCalls},
        {"shot", &Driver::commandShot},
        {"state", &Driver::commandState},
        {"quit", &Driver::commandQuit},
    };
    m_reply = Json::objectValue;
    try {
        Arguments arguments(line);
        const std::string name = arguments.word("a command");
        const auto found = kCommands.find(name);
        if (found == kCommands.end()) throw CommandError("unknown command \"" + name + "\"");
        (this->*found->second)(arguments);
    } catch (const CommandError& error) {
        m_reply["error"] = error.what();
    }
    // Set after the command has run, because commandState() replaces the whole reply. Only
    // CommandError is caught above; other exceptions leave execute().
    m_reply["ok"] = !m_reply.isMember("error");
    if (hasEnded()) m_reply["ended"] = true;
    return m_reply;
}

void Driver::step() {
    // takeDueSteps() may hand over several steps after a delay. With 3 handed over, this call uses
    // one and the next two do not sleep.
    while (m_realtime && m_stepsDue == 0) {
        std::this_thread::sleep_until(m_clock.nextStep());
        m_stepsDue = m_clock.takeDueSteps();
    }
    if (m_realtime) --m_stepsDue;
    m_host->step();
}

bool Driver::hasEnded() const {
    return director().hasEnded();
}

void Driver::stepTimes(long long count) {
    // Checks before each step, so a game that quits partway is not stepped again.
    for (; count > 0 && !hasEnded(); --count) {
        step();
    }
}

void Driver::sendTouch(TouchPhase phase, Arguments& arguments) {
    const Vec2 point = arguments.point();
    arguments.end();
    requireForeground();
    director().input().queueTouch(phase, point);
    step();
}

// The step and wait commands do not ask for this, so time can still be stepped while the game is
// paused.
void Driver::requireForeground() const {
    if (director().isPaused()) throw CommandError("the game is in the background");
}

void Driver::recordCall(const StaticCall& call) {
    if (m_calls.size() == kMaxRecordedCalls) m_calls.pop_front();
    m_calls.push_back(call);
}

// --- The commands

void Driver::commandStep(Arguments& arguments) {
    const long long count = arguments.wholeNumber("N", 0, kMaxSeconds * kStepsPerSecond);
    arguments.end();
    stepTimes(count);
}

void Driver::commandWait(Arguments& arguments) {
    stepTimes(takeSecondsAsSteps(arguments));
}

void Driver::commandTap(Arguments& arguments) {
    const Vec2 point = arguments.point();
    arguments.end();
    requireForeground();
    // One step per phase, so press and release reach the game in separate steps; sendTouch()
    // cannot serve twice here because it reads its point from the line.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        director().input().queueTouch(phase, point);
        step();
    }
}

void Driver::commandBack(Arguments& arguments) {
    arguments.end();
    requireForeground();
    // Both halves of the key press are queued for the same step.
    director().input().queueKey(KeyCode::Back, true);
    director().input().queueKey(KeyCode::Back, false);
    step();
}

void Driver::commandBackground(Arguments& arguments) {
    arguments.end();
    m_host->enterBackground();
}

void Driver::commandForeground(Arguments& arguments) {
    arguments.end();
    m_host->enterForeground();
}

void Driver::commandSeed(Arguments& arguments) {
    // The upper limit is the largest 32-bit value, so the cast loses nothing.
    const auto seed =
        static_cast<std::uint32_t>(arguments.wholeNumber("N", 0, std::numeric_limits<std::uint32_t>::max()));
    arguments.end();
    qvutils::srand(seed);
    m_bot = bot::Bot(seed);
}

void Driver::commandStart(Arguments& arguments) {
    const GAME_MODE mode = parseMode(arguments.word("the mode"));
    // The mode comes first because it sets the limit: with 30 stages, 0 to 29 pass.
    const auto index = static_cast<int>(arguments.wholeNumber("INDEX", 0, bot::stageCount(mode) - 1));
    arguments.end();
    requireForeground();
    if (!bot::openPlayScreen(mode, index, [this] { step(); })) throw CommandError("the game did not open");
}

void Driver::commandAutoplay(Arguments& arguments) {
    const long long steps = takeSecondsAsSteps(arguments);
    requireForeground();
    if (!bot::currentPlayScreen()) throw CommandError("the play screen is not showing");
    // The bot's count runs on between commands: 12 before and 20 after reports 8.
    const int shotsBefore = m_bot.shotCount();
    m_reply["outcome"] = bot::nameOf(m_bot.play(steps, [this] { step(); }));
    m_reply["shots"] = m_bot.shotCount() - shotsBefore;
}

void Driver::commandEvent(Arguments& arguments) {
    natives::NativeQvPlayGameMessageEnd(arguments.rest("JSON"));
}

void Driver::commandCalls(Arguments& arguments) {
    arguments.end();
    m_reply["calls"] = Json::arrayValue;
    // The exchange leaves m_calls empty, so a call is reported once, and the loop keeps the taken
    // queue alive until it ends.
    for (const StaticCall& call : std::exchange(m_calls, {})) {
        Json::Value& entry = m_reply["calls"].append(Json::objectValue);
        entry["method"] = call.method;
        entry["args"] = describeArguments(call);
    }
}

void Driver::commandShot(Arguments& arguments) {
    const std::string path = arguments.rest("FILE.png");
    // Draws now, so that the picture shows the game as the last step left it.
    director().draw();
    if (!savePng(director().renderer().readFrame(), path)) throw CommandError("cannot write " + path);
}

void Driver::commandState(Arguments& arguments) {
    arguments.end();
    m_reply = describeGame();
}

void Driver::commandQuit(Arguments& arguments) {
    arguments.end();
    director().end();
}

}  // namespace orvell::drive
