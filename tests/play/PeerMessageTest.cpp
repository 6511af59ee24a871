// The peer messages' fields on the wire, and what reading makes of a peer that cannot be trusted.
#include "play/versus/PeerMessage.h"

#include <gmock/gmock.h>

#include "engine/core/Json.h"

namespace orvell {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Chain = BoardReport::Chain;

// Wraps the given fields in a board message. value() throws if the message is refused, so a test
// cannot mistake that for an empty list of chains.
std::vector<Chain> chainsIn(const std::string& fields) {
    return PeerMessage::parse(R"({"cmd":"mg_trnd",)" + fields + "}").value().board.chains;
}

TEST(PeerMessage, HasExactlyItsFieldsOnTheWire) {
    // Each case is checked in both directions. Keys are written in alphabetical order, and fields
    // that a command does not use are left out. A chain is its number of pairs in "bc" and the
    // pairs in "bl", each number followed by a bar; the second chain adds a 2 to both keys and is
    // written even when empty.
    const std::pair<PeerMessage, const char*> kCases[] = {
        {{.command = PeerCommand::Ping}, R"({"cmd":"ping"})"},
        {{.command = PeerCommand::GiveUp}, R"({"cmd":"mg_gvup"})"},
        {{.command = PeerCommand::SetUpAck, .map = 7}, R"({"cmd":"mg_int_a","map1":7})"},
        {{.command = PeerCommand::Result, .result = kSenderWon}, R"({"cmd":"mg_end","result":1})"},
        {{.command = PeerCommand::Board, .board = {kBoardChanged, 1, 0, 31, {{{4, 812}, {1, 756}}}}},
         R"({"bc":2,"bl":"4|812|1|756|","cmd":"mg_trnd","ki":0,"rn":31,"sc":0,"ti":1})"},
        {{.command = PeerCommand::Board, .board = {kBoardPeriodic, 9, 5'000'000'000, 0, {{{0, 28}}, {}}}},
         R"({"bc":1,"bc2":0,"bl":"0|28|","bl2":"","cmd":"mg_trnd","ki":1,"rn":0,"sc":5000000000,"ti":9})"},
    };
    for (const auto& [message, text] : kCases) {
        EXPECT_EQ(json::writeCompact(message.toJson()), text);
        EXPECT_EQ(PeerMessage::parse(text), message) << text;
    }
}

TEST(PeerMessage, CommandsIgnoreCaseButFieldsDoNot) {
    // "RESULT" is not recognised, and a result that is missing reads as a loss for the sender.
    EXPECT_EQ(PeerMessage::parse(R"({"cmd":"MG_END","RESULT":1})"),
              (PeerMessage{.command = PeerCommand::Result, .result = kSenderLost}));
}

TEST(PeerMessage, DropsWhatIsNotAKnownCommand) {
    // In turn: broken JSON, JSON that is no object, an object without a command, an unknown
    // command, and a command that is not text.
    for (const char* text : {"", "{", "[1]", "7", "{}", R"({"cmd":"hello"})", R"({"cmd":["ping"]})"}) {
        EXPECT_FALSE(PeerMessage::parse(text)) << text;
    }
}

TEST(PeerMessage, AMapThatIsNoNumberIsNotMapZero) {
    for (const std::string map : {R"("3")", "[]", "1e40"}) {
        // The message itself is still accepted; only its map is marked as absent.
        EXPECT_EQ(PeerMessage::parse(R"({"cmd":"mg_int","map1":)" + map + "}")->map, PeerMessage::kNoMap)
            << map;
    }
}

TEST(PeerMessage, AChainIsNoLongerThanItsCountOrItsPairs) {
    // The smaller of count and pairs wins: in the first case the 2 has no partner and is dropped.
    // A negative count or a wrong type gives an empty chain. Within a pair, text, an empty field
    // and a number too large for an int become 0, while -5 is kept.
    const std::pair<const char*, Chain> kCases[] = {
        {R"("bc":2000000000,"bl":"1|50|2|")", {{1, 50}}},
        {R"("bc":1,"bl":"1|50|2|60|")", {{1, 50}}},
        {R"("bc":-1,"bl":"1|50|")", {}},
        {R"("bc":{},"bl":[1,50])", {}},
        {R"("bc":2,"bl":"x|99999999999||-5|")", {{0, 0}, {0, -5}}},
    };
    for (const auto& [fields, chain] : kCases) {
        EXPECT_THAT(chainsIn(fields), ElementsAre(chain)) << fields;
    }
    // 16000 bars are 8000 empty pairs, which agrees with the count, so only the fixed maximum can
    // shorten this chain.
    EXPECT_THAT(chainsIn(R"("bc":8000,"bl":")" + std::string(16000, '|') + '"'),
                ElementsAre(SizeIs(BoardReport::kMaxChainLength)));
}

TEST(PeerMessage, OnlyPeriodicBoardsCanBeTooOld) {
    // A changed board is taken even with a lower number. A periodic one needs a higher number than
    // the last, and an unknown kind is refused however new it is.
    EXPECT_TRUE((BoardReport{.kind = kBoardChanged, .sequence = 2}.supersedes(5)));
    EXPECT_TRUE((BoardReport{.kind = kBoardPeriodic, .sequence = 6}.supersedes(5)));
    EXPECT_FALSE((BoardReport{.kind = kBoardPeriodic, .sequence = 5}.supersedes(5)));
    EXPECT_FALSE((BoardReport{.kind = 2, .sequence = 6}.supersedes(5)));
}

}  // namespace
}  // namespace orvell
