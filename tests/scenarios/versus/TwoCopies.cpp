/*
 * Runs several copies of the game side by side and hands each a slice of game time in turn.
 * Waiting for a condition or for a time goes through takeTurns(), which also moves the relay's
 * packets, so no copy runs far ahead of the others. Launching fixes the maps and the room first,
 * since each copy gets them as options when it starts.
 */
#include "scenarios/versus/TwoCopies.h"

#include <thread>

#include "engine/core/Log.h"
#include "scenarios/frontend/Menu.h"

namespace orvell::test {
namespace {

// Returns the directory it was given, so that the save can be put in place inside the initializer
// list, before the game starts on it.
const TempDir& withReturningPlayer(const TempDir& data, int stageCount) {
    ReturningPlayer{.stageCount = stageCount}.moveInto(data);
    return data;
}

}  // namespace

Player::Player(const std::vector<std::string>& options, int stageCount)
    : game(withReturningPlayer(m_data, stageCount), options) {
    game.waitForScreen("menu");
}

void Player::takeTurn(double seconds) {
    // A stalled copy is sent no command, so its clock stands still while the others go on.
    if (hands == Hands::Stalled || game.hasEnded()) return;
    if (hands == Hands::Playing && isPlaying()) {
        game.command(formatText("autoplay %g", seconds));
    } else {
        game.wait(seconds);
    }
}

bool Player::isOn(const std::string& screen) {
    const Json::Value now = game.state();
    return now["screen"] == screen && !now["fading"].asBool() && now["popups"] == 0;
}

std::pair<int, int> Player::record() {
    const Json::Value now = game.state();
    return {now["wins"].asInt(), now["losses"].asInt()};
}

void TwoCopies::launch(const std::optional<StageData>& stage) {
    // The tables have to exist before the first join(), which passes their path on as the overlay.
    if (stage) writeStageTables(m_tables.emplace(), *stage);
    join("Ann", "CA");
    join("Bo", "KR");
}

Player& TwoCopies::join(const std::string& name, const std::string& country) {
    // The first copy gets the room's real port. Later ones get the relay's, if there is one, so
    // their traffic with her crosses it.
    const int port = m_relay && !m_players.empty() ? m_relay->port() : m_port;
    std::vector<std::string> options{"--name", name, "--country", country};
    options.insert(options.end(), {"--room", formatText("127.0.0.1:%d", port)});
    if (m_tables) options.insert(options.end(), {"--overlay", m_tables->path()});
    // The players live in a list, so references handed out earlier stay valid when another copy
    // joins.
    Player& player =
        m_players.emplace_back(options, m_tables ? kTestStageCount : ReturningPlayer{}.stageCount);
    // Copies that drew the same numbers would agree on a map without a word.
    player.game.command(formatText("seed %zu", m_players.size()));
    return player;
}

void TwoCopies::takeTurns() {
    for (Player& player : m_players) {
        player.takeTurn(m_turnSeconds);
        // Forwarding after each player's turn, not once per round, lets what one copy sent reach
        // the next before that one moves.
        if (m_relay) m_relay->forward();
    }
    if (m_speedLimit > 0) {
        // A turn of 0.1 seconds at a limit of 5 sleeps for 0.02. The copies' own work comes on
        // top, so the limit is never exceeded.
        std::this_thread::sleep_for(std::chrono::duration<double>(m_turnSeconds / m_speedLimit));
    }
}

void TwoCopies::advanceUntil(const std::function<bool()>& done, double seconds) {
    // The condition is checked before the first turn and once more after the last, so one that
    // already holds costs no time.
    for (double waited = 0; !done(); waited += m_turnSeconds) {
        if (waited < seconds) {
            takeTurns();
            continue;
        }
        std::string report = "waited in vain at";
        for (Player& player : m_players) {
            // A copy that has ended can't answer, and asking it would throw before the report is
            // complete.
            if (!player.game.hasEnded()) report += "\n" + json::writeCompact(player.game.state());
        }
        throw std::runtime_error(report);
    }
}

void TwoCopies::advance(double seconds) {
    for (double waited = 0; waited < seconds; waited += m_turnSeconds) {
        takeTurns();
    }
}

void TwoCopies::tap(Player& player, Vec2 point) {
    player.game.tap(point);
    advance(0.1);
}

void TwoCopies::search(Player& first, Player& second) {
    // Each copy is advanced directly, not through takeTurns(), so the first has had its 0.1
    // seconds before the second is tapped.
    for (Player* player : {&first, &second}) {
        player->game.tap(menu::kVersus);
        // The first search signs in on its way.
        player->game.wait(0.1);
    }
}

void TwoCopies::waitForRound() {
    advanceUntil([this] { return ann().isPlaying() && bo().isPlaying(); }, 30);
    ASSERT_EQ(ann().play()["opponent"]["name"], "Bo");
    ASSERT_EQ(bo().play()["opponent"]["name"], "Ann");
    ASSERT_EQ(ann().play()["stage"], bo().play()["stage"]);
}

void TwoCopies::waitForResults() {
    advanceUntil([this] { return ann().isIn(SOLVER_ST_END) && bo().isIn(SOLVER_ST_END); }, 300);
}

void TwoCopies::startRound(Player& first, Player& second) {
    search(first, second);
    waitForRound();
}

void TwoCopies::acceptMatchOver(Player& player) {
    // The notice must be up before the tap, or the tap would land on whatever is there instead.
    advanceUntil([&] { return player.popups() > 0; });
    tap(player, button::kLowOk);
    advanceUntil([&] { return player.isOn("menu"); }, 3);
}

}  // namespace orvell::test
