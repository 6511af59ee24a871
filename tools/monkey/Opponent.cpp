/*
 * Stands in for the other side of an online match by listening to the game's outgoing calls and
 * answering through queued events. hear() turns commands into state changes and replies, while
 * step() now and then acts on a whim and then may hand over one event. Everything bound for the
 * game passes through m_outbox, so replies arrive in the order they were made. The random timing
 * assumes that step() runs once for each step of the game.
 */
#include "monkey/Opponent.h"

#include "app/bridge/Natives.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "host/desktop/services/ServiceEvents.h"

namespace orvell::monkey {
namespace {

constexpr int kMapCount = 10;
constexpr int kMeanStepsOnTheWay = 4;

// Text that is no JSON object becomes a null value, so callers need no branch of their own for it.
Json::Value parsed(const std::string& text) {
    return json::parseObject(text).value_or(Json::nullValue);
}

}  // namespace

void Opponent::hear(const StaticCall& call) {
    if (call.method != "qvPlayGameMessage") return;
    const Json::Value command = parsed(std::get<std::string>(call.arguments.at(0)));
    const std::string name = json::getText(command, "cmd");
    // Sometimes it stays away, so that the computer stands in.
    if (name == "startmatch" && !m_dice.oneIn(4)) join();
    if (name == "leavematch") forgetMatch();
    // Checked only after the start and leave commands, because a start has to be heard while the
    // opponent is away. Anything else sent to an absent opponent goes unanswered.
    if (m_state == State::Away) return;

    if (name == "gamestart") {
        m_state = State::Playing;
        proposeMapIfLeader();
    }
    if (name.starts_with("sndmsg")) answer(parsed(json::getText(command, "rmsg")));
}

void Opponent::step() {
    if (m_state != State::Away && m_dice.oneIn(kStepsPerSecond)) actOnWhim();
    // Deliveries do not depend on the state, so the notice of a departure still arrives after the
    // state has become Away. At most one event goes out in a step.
    if (m_outbox.empty() || !m_dice.oneIn(kMeanStepsOnTheWay)) return;
    natives::NativeQvPlayGameMessageEnd(m_outbox.front());
    m_outbox.pop_front();
}

// Clearing the outbox keeps events of the old match out of the next one. m_leads stays as it is
// because join() draws it afresh, and m_boardNumber counts on across matches.
void Opponent::forgetMatch() {
    m_state = State::Away;
    m_wantsRematch = m_playerWantsRematch = false;
    m_proposedMap = -1;
    m_outbox.clear();
}

void Opponent::join() {
    forgetMatch();
    m_state = State::Lobby;
    // The draw is made first, and the record sent below is bent to fit it: a leader claims 99999
    // losses and no wins, a follower 99999 wins.
    m_leads = m_dice.oneIn(2);
    m_outbox.push_back(service_events::setData("oppin"));
    m_outbox.push_back(service_events::setData("setopp", parsed(R"({"name":"Robin"})")));
    // The side with fewer wins leads, and then the one with more losses.
    say(formatText(R"({"cmd":"sendsavedata","ver":1,"%s":99999,"country":"FR"})", m_leads ? "lose" : "win"));
}

void Opponent::answer(const Json::Value& message) {
    const std::string name = json::getText(message, "cmd");
    if (name == "sendsavedata") say(R"({"cmd":"sendsavedata_a"})");
    if (name == "ping") say(R"({"cmd":"pingack"})");
    if (name == "mg_int") say(formatText(R"({"cmd":"mg_int_a","map1":%d})", json::getInt(message, "map1")));
    if (name == "mg_int_a") m_proposedMap = -1;
    if (name == "mg_rty") m_playerWantsRematch = true;
}

// The checks run in order, and each is reached only if those before it did not end the call.
// Leaving is possible in the lobby too, but the rest needs a running match.
void Opponent::actOnWhim() {
    if (m_dice.oneIn(150)) return leaveWith(service_events::setData("oppout"));
    if (m_dice.oneIn(300)) return leaveWith(service_events::setData("disconroom"));
    if (m_state != State::Playing) return;
    // It falls silent.
    if (m_dice.oneIn(300)) return forgetMatch();

    // An unanswered proposal is repeated on each whim that gets this far, and holds back scores
    // and rematch requests until mg_int_a clears it.
    if (m_proposedMap >= 0) {
        say(formatText(R"({"cmd":"mg_int","map1":%d})", m_proposedMap));
    } else if (m_wantsRematch && m_playerWantsRematch) {
        m_wantsRematch = m_playerWantsRematch = false;
        proposeMapIfLeader();
    } else if (!m_wantsRematch && m_dice.oneIn(m_playerWantsRematch ? 3 : 25)) {
        if (!m_playerWantsRematch) say(formatText(R"({"cmd":"mg_end","result":%d})", m_dice.below(2)));
        say(R"({"cmd":"mg_rty"})");
        m_wantsRematch = true;
    } else if (m_dice.oneIn(100)) {
        say(R"({"cmd":"mg_gvup"})");
    } else {
        const int lead = m_dice.between(100, 4000);
        say(formatText(R"({"cmd":"mg_trnd","ki":1,"ti":%d,"sc":%d,"rn":9,"bc":2,"bl":"4|%d|1|44|"})",
                       ++m_boardNumber, lead, lead));
    }
}

void Opponent::proposeMapIfLeader() {
    if (m_leads) m_proposedMap = m_dice.below(kMapCount);
}

void Opponent::say(const std::string& message) {
    m_outbox.push_back(service_events::peerMessage(message));
}

// Unlike forgetMatch(), this keeps the outbox, so messages already queued arrive before the
// departure itself.
void Opponent::leaveWith(const std::string& event) {
    m_state = State::Away;
    m_outbox.push_back(event);
}

}  // namespace orvell::monkey
