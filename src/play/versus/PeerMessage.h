// The messages that two play screens exchange, to and from their JSON (docs/versus-protocol.md).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

namespace orvell {

enum class PeerCommand {
    Ping,
    PingAck,
    SetUp,
    SetUpAck,
    Board,
    BoardAck,
    Result,
    WaitingResult,
    GiveUp,
    Rematch,
    TimeOver,
    Pause,
    Resume,
    /// The opponent's wins and losses. The play screen only receives these.
    Record,
};

/// A board state's "ki": sent because a chain changed, or because a track has been quiet for a second.
constexpr int kBoardChanged = 0;
constexpr int kBoardPeriodic = 1;

/// A result's "result": how the round went for the sender.
constexpr int kSenderLost = 0;
constexpr int kSenderWon = 1;

/// One player's board, as far as the other's mini-map and gauge need it.
struct BoardReport {
    struct Ball {
        int color = 0;
        /// An index into the track's points.
        int position = 0;

        bool operator==(const Ball&) const = default;
    };
    /// From the leading ball back.
    using Chain = std::vector<Ball>;

    static constexpr std::size_t kMaxTracks = 2;
    /// More than fit on the screen. Reading stops here, whatever a message claims.
    static constexpr std::size_t kMaxChainLength = 512;

    int kind = kBoardChanged;
    int sequence = 0;
    std::int64_t score = 0;
    int remainingBalls = 0;
    /// One for each track of the stage.
    std::vector<Chain> chains{};

    /// Changes come in order and always count; a periodic report may have been overtaken on its way.
    bool supersedes(int lastSequence) const;
    bool operator==(const BoardReport&) const = default;
};

/// Only the fields of its command mean anything. A parsed message is well formed, but its numbers are the
/// sender's: check them against the tables and tracks before use.
struct PeerMessage {
    /// Stands for a "map1" that is not a number.
    static constexpr int kNoMap = -1;

    /// Nothing for a text that is not JSON or names no known command. Any bytes at all are safe to pass.
    static std::optional<PeerMessage> parse(std::string_view text);
    Json::Value toJson() const;

    bool operator==(const PeerMessage&) const = default;

    PeerCommand command = PeerCommand::Ping;
    /// SetUp and SetUpAck.
    int map = 0;
    /// Result and WaitingResult.
    int result = kSenderLost;
    /// Board.
    BoardReport board{};
    /// Record.
    int wins = 0;
    int losses = 0;
};

}  // namespace orvell
