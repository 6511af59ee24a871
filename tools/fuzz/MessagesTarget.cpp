// A place in the game, and then lines of what reaches it there. A line's first byte says what it is: an event
// of the game service, news of the room, a message of the opponent, or something that the player does.
// Afterwards the player must still be able to get to the menu.
#include "app/AppManager.h"
#include "app/bridge/Natives.h"
#include "bot/Navigation.h"
#include "engine/core/Log.h"
#include "fuzz/Target.h"
#include "host/desktop/services/ServiceEvents.h"

namespace orvell::fuzz {
namespace {

enum Place : char { kMenu, kLobby, kComputerRound, kSoloRound, kPlaceCount };

constexpr Vec2 kVersusButton{567, 65};
constexpr int kMaxLines = 40;
/// The game takes an event every few steps.
constexpr int kStepsPerLine = 8;
constexpr float kWaitSeconds = 3;

constexpr const char* kServiceLines = R"(E{"cmd":"googlelogin","ret_code":"0"}
E{"cmd":"googlelogin","ret_code":"50001"}
E{"cmd":"onsetdata","rmsg":"{\"setdatacom\":\"oppin\"}"}
R{"setdatacom":"setmy","name":"Me","realname":"Me","id":"1","parid":"p_1"}
R{"setdatacom":"setitemprice","value":"{\"pelmorad2_ruby_3000\":\"$1\"}"}
R{"setdatacom":"checksavedata","loginname":"Me","value":"{\"m_saveIdx\":2,\"m_win\":3}"}
E{"cmd":"onerror","rmsg":"7"}
T0
E{"cmd":"gcminviteed"}
E{"cmd":"googleinviteed"}
E{"cmd":"googlelogout","ret_code":"0"}
)";
constexpr const char* kLobbyLines = R"(R{"setdatacom":"createroom"}
R{"setdatacom":"setopp","name":"Robin"}
P{"cmd":"sendmydata","realname":"Robin","id":"2","parid":"p_2"}
P{"cmd":"sendsavedata","ver":1,"win":%d,"lose":99999,"country":"KR"}
P{"cmd":"sendsavedata_a"}
W
P{"cmd":"mg_int","map1":1}
P{"cmd":"mg_int_a","map1":1}
W
)";
constexpr const char* kRoundLines[] = {
    R"(P{"cmd":"mg_trnd","ki":0,"ti":7,"sc":1200,"rn":31,"bc":2,"bl":"4|812|1|756|","bc2":1,"bl2":"0|9|"}
P{"cmd":"ping"}
P{"cmd":"pingack"}
P{"cmd":"mg_end","result":1}
W
P{"cmd":"mg_rty"}
P{"cmd":"sendsavedata","ver":1,"win":4,"lose":2}
T1
)",
    R"(R{"setdatacom":"oppout"}
E{"cmd":"onerror","rmsg":"7"}
)",
    R"(P{"cmd":"mg_gvup"}
B
P{"cmd":"mg_end_w","result":0}
R{"setdatacom":"disconroom"}
R{"setdatacom":"myoutend"}
)",
    R"(P{"cmd":"mg_pas"}
P{"cmd":"mg_res"}
B
P{"cmd":"mg_tmovr"}
)"};

/// The text inside it stays as it is, whether or not it is JSON.
std::string roomEvent(std::string_view text) {
    Json::Value event;
    event["cmd"] = "onsetdata";
    event["rmsg"] = std::string(text);
    return json::writeCompact(event);
}

class MessagesTarget : public Target {
public:
    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds;
        for (char place = 0; place < kPlaceCount; ++place) {
            // With fewer wins the opponent leads.
            const int wins = place == kMenu ? 0 : 99999;
            const std::string start = place + (place <= kLobby ? formatText(kLobbyLines, wins) : "W\n");
            seeds.push_back(place + std::string(kServiceLines));
            for (const char* lines : kRoundLines) {
                seeds.push_back(start + lines);
            }
        }
        return seeds;
    }

    void run(std::string_view input) override {
        goTo(static_cast<Place>(takeChoice(input, kPlaceCount)));
        for (int line = 0; line < kMaxLines && !input.empty(); ++line) {
            perform(takePiece(input, "\n"));
            game().step(kStepsPerLine);
        }
        drawSometimes();
        goToMenu();
    }

private:
    void goTo(Place place) {
        const auto step = [this] { game().step(); };
        if (place == kLobby) game().tap(kVersusButton);
        if (place == kComputerRound) bot::openPlayScreen(GAME_MODE_MULTI, 0, step);
        if (place == kSoloRound) bot::openPlayScreen(GAME_MODE_STAGE, 1, step);
    }

    void perform(std::string_view line) {
        switch (takeChoice(line, 256)) {
            case 'E': natives::NativeQvPlayGameMessageEnd(std::string(line)); break;
            case 'R': natives::NativeQvPlayGameMessageEnd(roomEvent(line)); break;
            case 'P':
                natives::NativeQvPlayGameMessageEnd(service_events::peerMessage(std::string(line)));
                break;
            case 'W': game().wait(kWaitSeconds); break;
            case 'B': game().pressBack(); break;
            case 'T':
                if (const std::vector<Vec2> buttons = monkey::findButtons(); !buttons.empty()) {
                    game().tap(buttons[takeChoice(line, static_cast<int>(buttons.size()))]);
                }
                break;
        }
    }
};

}  // namespace

std::unique_ptr<Target> makeMessagesTarget() {
    return std::make_unique<MessagesTarget>();
}

}  // namespace orvell::fuzz
