// What the play screen tells the opponent (docs/versus-protocol.md). Nothing here waits for an answer.
#include "app/bridge/GameService.h"
#include "gameplay/StageSolver.h"
#include "play/PlayScene.h"
#include "play/versus/PeerMessage.h"

namespace orvell {
namespace {

constexpr float kSetUpRepeatSeconds = 0.5f;

void send(const PeerMessage& message, Delivery delivery = Delivery::Reliable) {
    sendPeerMessage(message.toJson(), delivery);
}

// Copies the colour and position of each ball in list order, so the message keeps no pointer into
// the board.
std::vector<BoardReport::Chain> chainsOf(const Board& board) {
    std::vector<BoardReport::Chain> chains;
    for (const auto& track : board.m_pathList) {
        if (track->pointCount() == 0) continue;
        BoardReport::Chain& chain = chains.emplace_back();
        for (const Ball* ball : track->m_ballList) {
            chain.push_back({ball->getColor(), ball->getPOS()});
        }
    }
    return chains;
}

}  // namespace

void PlayScene::sendMsg_initGame() {
    send({.command = PeerCommand::SetUp, .map = m_pSolver->m_mapIdx});
}

void PlayScene::sendMsg_initGameEnd() {
    send({.command = PeerCommand::SetUpAck, .map = m_pSolver->m_mapIdx});
}

void PlayScene::checkinitGameAckMessage(float) {
    // The opponent misses the message for as long as it is still loading.
    sendMsg_initGame();
    // Each call books the next, so the message repeats every half second until receiveSetUp
    // unschedules it.
    scheduleOnce(&PlayScene::checkinitGameAckMessage, kSetUpRepeatSeconds);
}

void PlayScene::checkMultiEvent(bool periodic) {
    // Both kinds draw from one sequence, which lets the receiver order them against each other. A
    // periodic report may get lost, as the next one replaces it; a change is sent reliably.
    if (isVersus()) sendMsg_TurnEnd(!periodic, ++m_sendSeq, periodic ? kBoardPeriodic : kBoardChanged);
}

// Sends the whole board and not the difference from the last report, so a receiver that missed
// some is up to date again with the next.
void PlayScene::sendMsg_TurnEnd(bool reliable, int sequence, int kind) {
    send({.command = PeerCommand::Board,
          .board = {.kind = kind,
                    .sequence = sequence,
                    .score = m_pSolver->m_score,
                    .remainingBalls = m_pSolver->getRemainBall(),
                    .chains = chainsOf(*m_pSolver)}},
         reliable ? Delivery::Reliable : Delivery::Unreliable);
}

void PlayScene::checkStageEvent() {
    // Nothing is sent until the solver has stopped. The result is given from this side's view, and
    // receiveResult turns it round.
    if (isVersus() && m_pSolver->m_bStop) sendMsg_GameEnd(m_pSolver->m_bSuccess ? kSenderWon : kSenderLost);
}

void PlayScene::sendMsg_GameEnd(int result) {
    send({.command = PeerCommand::Result, .result = result});
}

void PlayScene::sendMsg_GameEnd_Wait(int result) {
    send({.command = PeerCommand::WaitingResult, .result = result});
    // With m_bMultiAiPlayer set, the final result follows at once and the solver moves on to its
    // result state. Otherwise only the waiting result goes out here.
    if (!m_bMultiAiPlayer) return;
    sendMsg_GameEnd(result);
    m_pSolver->changeState(SOLVER_ST_RESULT);
}

void PlayScene::sendSignal(PeerCommand command) {
    send({.command = command});
}

}  // namespace orvell
