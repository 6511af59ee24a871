// A fixture for whole matches: real copies of the game that meet in a room and are advanced in turns.
#pragma once

#include <functional>
#include <list>
#include <optional>

#include "scenarios/PlayScenario.h"
#include "scenarios/versus/LossyRelay.h"

namespace orvell::test {

/// One copy of the game, and whoever sits in front of it.
class Player {
public:
    enum class Hands {
        Idle,
        /// The bot plays whenever a round runs.
        Playing,
        /// The copy gets no time at all, as if it were very slow.
        Stalled,
    };

    /// Launches as a returning player, and waits for the menu.
    Player(const std::vector<std::string>& options, int stageCount);

    void takeTurn(double seconds);

    Json::Value play() { return game.state()["play"]; }
    int popups() { return game.state()["popups"].asInt(); }
    bool isIn(SOLVER_ST state) { return play()["state"] == state; }
    bool isPlaying() { return play()["input"].asBool() && isIn(SOLVER_ST_PLAY); }
    /// The screen has been entered, and nothing covers it.
    bool isOn(const std::string& screen);
    /// The loading overlay, over the matching popup.
    bool isLoading() { return game.state()["screen"] == "menu" && popups() == 2; }
    /// Wins and losses in the save.
    std::pair<int, int> record();

private:
    TempDir m_data;

public:
    Driver game;
    Hands hands = Hands::Idle;
};

class TwoCopies : public testing::Test {
protected:
    /// Launches Ann and Bo, on the game's own maps or with every map a copy of `stage`.
    void launch(const std::optional<StageData>& stage = longStage());
    /// Launches one more copy with the same maps and the same room.
    Player& join(const std::string& name, const std::string& country);
    /// Before launch(): everybody but Ann reaches her room through a relay that loses packets.
    LossyRelay& useLossyNetwork() { return m_relay.emplace(m_port); }

    Player& ann() { return m_players.front(); }
    Player& bo() { return *std::next(m_players.begin()); }

    /// Advances every copy in turns until `done` holds, and throws if that takes more of the game's time.
    void advanceUntil(const std::function<bool()>& done, double seconds = 15);
    void advance(double seconds);
    /// Taps, and leaves time for a popup to close.
    void tap(Player& player, Vec2 point);

    /// Both press versus within one turn, `first` a moment earlier, so that it is the one who listens.
    void search(Player& first, Player& second);
    void waitForRound();
    void waitForResults();
    void startRound(Player& first, Player& second);
    /// Presses OK on the notice that the match is over, which leads to the menu.
    void acceptMatchOver(Player& player);

    /// Of the game's time, for each copy.
    double m_turnSeconds = 0.1;
    /// At most so many times as fast as the wall clock, by which lost packets are sent again. 0 is no limit.
    double m_speedLimit = 0;

private:
    void takeTurns();

    const int m_port = freeUdpPort();
    std::optional<TempDir> m_tables;
    std::optional<LossyRelay> m_relay;
    std::list<Player> m_players;
};

}  // namespace orvell::test
