// What the play screen does with the opponent's messages and the room's events (docs/versus-protocol.md).
#include <algorithm>

#include "app/AppManager.h"
#include "app/bridge/Bridge.h"
#include "engine/core/Json.h"
#include "gameplay/StageSolver.h"
#include "play/PlayScene.h"
#include "toolkit/ui/Popups.h"
#include "toolkit/util/Text.h"

namespace orvell {
namespace {

/// Balls that are sliding in overlap the chain for a moment.
constexpr int kSlidingBallAllowance = 4;

int capacityOf(const ChainTrack& track) {
    // A track without points holds nothing, so it does not get the sliding allowance either.
    return track.pointCount() == 0 ? 0 : track.pointCount() / kBallSpacing + kSlidingBallAllowance;
}

}  // namespace

void PlayScene::onMessage(const std::string& text) {
    const std::optional<PeerMessage> message = PeerMessage::parse(text);
    // Unreadable text, and messages that come while m_bPlayScene is off, end here, so the cases
    // below can rely on a parsed message.
    if (!message || !appManager().m_bPlayScene) return;

    switch (message->command) {
        case PeerCommand::Ping: sendPingAckMessage(); break;
        case PeerCommand::PingAck: checkPingAckMessage(); break;
        case PeerCommand::SetUp:
        case PeerCommand::SetUpAck: receiveSetUp(*message); break;
        case PeerCommand::Board: receiveBoard(message->board); break;
        case PeerCommand::BoardAck: break;
        case PeerCommand::Result:
        case PeerCommand::WaitingResult: receiveResult(message->result); break;
        case PeerCommand::GiveUp: m_pSolver->m_bGiveup = m_pSolver->m_bGameEnd = true; break;
        case PeerCommand::Rematch: setOppRetry(true); break;
        case PeerCommand::TimeOver:
            if (isVersus() && !m_pSolver->isGameEndPorcess()) m_pSolver->endGameBattleForced(true);
            break;
        case PeerCommand::Pause: setPaues(true); break;
        case PeerCommand::Resume: setPaues(false); break;
        case PeerCommand::Record:
            appManager().m_oppInfo->m_win = message->wins;
            appManager().m_oppInfo->m_lose = message->losses;
            break;
    }
}

void PlayScene::receiveSetUp(const PeerMessage& message) {
    // The map number comes from the other device, so it is checked before anything is loaded. A
    // bad one leaves our own repeated set-up message running.
    if (message.map < 0 || message.map >= appManager().m_multiStageCnt) return;
    // A valid set-up message or its answer shows that the opponent is there, so the repeating can
    // stop, even if the state check below then drops the message.
    unschedule(&PlayScene::checkinitGameAckMessage);
    if (m_pSolver->m_state != SOLVER_ST_WAIT || !loadVersusMap(message.map)) return;

    // The answer goes out only after the map has loaded. A SetUpAck is not answered in turn, or
    // the two sides would acknowledge each other without end.
    if (message.command == PeerCommand::SetUp) sendMsg_initGameEnd();
    refreshUi();
}

void PlayScene::receiveBoard(const BoardReport& board) {
    // Periodic reports travel unreliably and may come late or twice. One that does not supersede
    // the last is dropped before it changes anything.
    if (!board.supersedes(m_lastOppSeq)) return;
    m_lastOppSeq = board.sequence;
    m_oppScore = board.score;
    m_oppRemainBall = board.remainingBalls;

    int number = 0;
    // The smaller of the two counts keeps the index inside both lists, whatever the report
    // contains.
    const auto trackCount = std::min(std::ssize(board.chains), std::ssize(m_pSolver->m_pathList));
    for (int track = 0; track < trackCount; ++track) {
        const BoardReport::Chain& chain = board.chains[track];
        const int count = std::min(static_cast<int>(chain.size()), capacityOf(*m_pSolver->m_pathList[track]));
        for (int i = 0; i < count; ++i) {
            // The number runs on across tracks: three balls on the first and two on the second get
            // 0 to 4, and checkEndOppBoard is then given 5.
            checkOppBoard(track, number++, chain[i].color, chain[i].position);
        }
    }
    checkEndOppBoard(number);
    refreshUi();
    sendMsg_TurnEnd_ACk();
}

void PlayScene::receiveResult(int result) {
    // A side that has decided its own round keeps its own result.
    if (m_pSolver->isGameEndPorcess()) return;
    hideEffectLayer(0);
    removeOppAllBlock();
    // The result is told from the sender's side, so it is turned round here: kSenderWon passes
    // false, any other value true.
    m_pSolver->endGame(result != kSenderWon);
}

// --- The room

void PlayScene::onSetData(const std::string& text) {
    const std::optional<Json::Value> event = json::parseObject(text);
    if (!event || !appManager().m_bPlayScene) return;

    const std::string name = json::getText(*event, "setdatacom");
    if (qvutils::iequals(name, "disconroom")) onRoomLost();
    if (qvutils::iequals(name, "oppout")) onOpponentLeft();
    if (qvutils::iequals(name, "myoutend")) m_bMyLeft = true;
}

/// Stops the round for good, so that nothing counts it later. Answers whether it was running.
bool PlayScene::callRoundOff() {
    // Read before the round is stopped, since the answer is about the state that the caller found.
    const bool wasRunning = m_pSolver->m_bRunning;
    stopGame();
    m_pSolver->pauseGame();
    return wasRunning;
}

void PlayScene::onRoomLost() {
    // callRoundOff stands first so that the round is stopped whatever the two flags say. A round
    // that was not running, or that a side has already left, gets only the toast.
    if (callRoundOff() && !m_bMyLeft && !m_bOppLeft) {
        announceMatchOver("roomdisconnected");
    } else {
        toast(appManager().getMultilineText("roomdisconnected"));
    }
}

void PlayScene::onOpponentLeft() {
    // Set before the rest, so that a room loss reported afterwards is not announced as a second
    // end of the match.
    m_bOppLeft = true;
    if (callRoundOff()) m_pSolver->endGameBattleForced(true);
    announceMatchOver("oppout");
}

void PlayScene::onInvited() {
    m_pSolver->m_bInvited = true;
}

void PlayScene::onError(const std::string& text) {
    if (!isVersus() || m_bMultiAiPlayer) return;
    showNotice(this, appManager().getstringDataStr("playgameerror") + "|[" + text + "]",
               {this, &PlayScene::onErrorEndClicked}, {.centerY = kLowPopupY});
    appManager().playSoundEffect("POP_WARN");
}

void PlayScene::onErrorEndClicked() {
    // While the round is still undecided, closing the notice leaves the player in the scene.
    if (m_pSolver->isGameEndPorcess()) leaveToMenu();
}

}  // namespace orvell
