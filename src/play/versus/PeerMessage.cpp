// The names and fields of the peer messages.
#include "play/versus/PeerMessage.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "toolkit/util/Text.h"

namespace orvell {
namespace {

// Ties a command to its text in the "cmd" field.
struct CommandName {
    PeerCommand command;
    const char* name;
};

// Read in both directions, by parse and by toJson. Every PeerCommand needs a row, because toJson
// uses the search result without testing for the end. The names are what the other side compares
// with, so both sides must agree on them.
constexpr CommandName kCommandNames[] = {
    {PeerCommand::Ping, "ping"},         {PeerCommand::PingAck, "pingack"},
    {PeerCommand::SetUp, "mg_int"},      {PeerCommand::SetUpAck, "mg_int_a"},
    {PeerCommand::Board, "mg_trnd"},     {PeerCommand::BoardAck, "mg_trnd_a"},
    {PeerCommand::Result, "mg_end"},     {PeerCommand::WaitingResult, "mg_end_w"},
    {PeerCommand::GiveUp, "mg_gvup"},    {PeerCommand::Rematch, "mg_rty"},
    {PeerCommand::TimeOver, "mg_tmovr"}, {PeerCommand::Pause, "mg_pas"},
    {PeerCommand::Resume, "mg_res"},     {PeerCommand::Record, "sendsavedata"},
};

// The field names for one track's chain: the number of balls and the list of their values.
struct ChainFields {
    const char* count;
    const char* list;
};

// The index is the track. The array size is tied to kMaxTracks, so raising that calls for another
// pair of names.
constexpr std::array<ChainFields, BoardReport::kMaxTracks> kChainFields{{{"bc", "bl"}, {"bc2", "bl2"}}};
constexpr char kSeparator = '|';

/// 0 for anything but a number that fits.
int toNumber(const std::string& text) {
    // from_chars leaves the number untouched when it fails or overflows, so this 0 is what comes
    // back.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// The count and the list both come from the sender and may disagree, so the shortest limit wins. A
// count of 3 with the list "1|40|2|38|" gives two balls: color 1 at 40 and color 2 at 38.
BoardReport::Chain readChain(const Json::Value& message, const ChainFields& fields) {
    std::vector<std::string> numbers;
    qvutils::parse(numbers, json::getText(message, fields.list), kSeparator);
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    const auto claimed = static_cast<std::size_t>(std::max(json::getInt(message, fields.count), 0));

    BoardReport::Chain chain(std::min({claimed, numbers.size() / 2, BoardReport::kMaxChainLength}));
    for (std::size_t i = 0; i < chain.size(); ++i) {
        chain[i] = {toNumber(numbers[2 * i]), toNumber(numbers[2 * i + 1])};
    }
    return chain;
}

void writeChain(Json::Value& message, const ChainFields& fields, const BoardReport::Chain& chain) {
    std::string list;
    for (const BoardReport::Ball& ball : chain) {
        // Each ball ends with a separator, the last one too. readChain halves the number of parts
        // in whole numbers, so one empty part at the end does no harm.
        list += formatText("%d%c%d%c", ball.color, kSeparator, ball.position, kSeparator);
    }
    message[fields.count] = static_cast<int>(chain.size());
    message[fields.list] = list;
}

BoardReport readBoard(const Json::Value& message) {
    BoardReport board{.kind = json::getInt(message, "ki"),
                      .sequence = json::getInt(message, "ti"),
                      .score = json::getInt64(message, "sc"),
                      .remainingBalls = json::getInt(message, "rn"),
                      .chains = {readChain(message, kChainFields[0])}};
    // The presence of the count, not its value, tells that there is a second track: an empty
    // second chain is still a chain.
    if (json::has(message, kChainFields[1].count)) {
        board.chains.push_back(readChain(message, kChainFields[1]));
    }
    return board;
}

void writeBoard(Json::Value& message, const BoardReport& board) {
    message["ki"] = board.kind;
    message["ti"] = board.sequence;
    message["sc"] = Json::Int64{board.score};
    message["rn"] = board.remainingBalls;
    // Chains beyond the named fields are not sent. With a single chain "bc2" is left out, and
    // readBoard then returns one chain.
    for (std::size_t track = 0; track < std::min(board.chains.size(), kChainFields.size()); ++track) {
        writeChain(message, kChainFields[track], board.chains[track]);
    }
}

// Reads only what belongs to the command; the other fields keep their defaults.
PeerMessage readFields(PeerCommand command, const Json::Value& object) {
    PeerMessage message{.command = command};
    switch (command) {
        case PeerCommand::SetUp:
        case PeerCommand::SetUpAck:
            // A message without "map1" keeps map 0, while one whose value is not a number gets
            // kNoMap.
            if (json::has(object, "map1")) message.map = json::getInt(object, "map1", PeerMessage::kNoMap);
            break;
        case PeerCommand::Result:
        case PeerCommand::WaitingResult: message.result = json::getInt(object, "result"); break;
        case PeerCommand::Board: message.board = readBoard(object); break;
        case PeerCommand::Record:
            message.wins = json::getInt(object, "win");
            message.losses = json::getInt(object, "lose");
            break;
        default: break;
    }
    return message;
}

}  // namespace

// After sequence 7, a periodic report numbered 7 is dropped and one numbered 8 counts, while a
// change counts even with number 3. Any other kind is refused.
bool BoardReport::supersedes(int lastSequence) const {
    return kind == kBoardChanged || (kind == kBoardPeriodic && sequence > lastSequence);
}

std::optional<PeerMessage> PeerMessage::parse(std::string_view text) {
    const std::optional<Json::Value> object = json::parseObject(text);
    if (!object) return std::nullopt;
    const std::string name = json::getText(*object, "cmd");
    for (const CommandName& known : kCommandNames) {
        // Upper and lower case are treated alike when reading; toJson writes the spelling of the
        // table.
        if (qvutils::iequals(name, known.name)) return readFields(known.command, *object);
    }
    return std::nullopt;
}

// The counterpart of readFields: a field added to one switch has to be added to the other, or it
// is lost on the way.
Json::Value PeerMessage::toJson() const {
    Json::Value object;
    object["cmd"] = std::ranges::find(kCommandNames, command, &CommandName::command)->name;
    switch (command) {
        case PeerCommand::SetUp:
        case PeerCommand::SetUpAck: object["map1"] = map; break;
        case PeerCommand::Result:
        case PeerCommand::WaitingResult: object["result"] = result; break;
        case PeerCommand::Board: writeBoard(object, board); break;
        case PeerCommand::Record:
            object["win"] = wins;
            object["lose"] = losses;
            break;
        default: break;
    }
    return object;
}

}  // namespace orvell
