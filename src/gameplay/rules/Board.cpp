/*
 * Sets up a stage and turns the reports of its tracks into the phases of a game. Each kind of
 * report has a counter that is compared with m_pathCount, and gamePass and gameRollOutEndCheck
 * share one. The tests are for equality, so resetProgress must zero the counters before a new
 * round of reports. Input opens on the last arrival and closes through closeInput, which also
 * takes the launcher out of play.
 */
#include "gameplay/rules/Board.h"

#include <algorithm>

namespace orvell {

void Board::resetBoard(const StageValues& stage) {
    m_shotList.clear();
    m_pathList.clear();
    static_cast<StageValues&>(*this) = stage;
    resetProgress();
    m_score = 0;
    // Must follow the copy of the stage, which brings in m_totalBall.
    m_remainBall = m_totalBall;
    m_bStop = false;
    m_bSuccess = false;
    launcher().ballExistReset();
}

void Board::resetProgress() {
    m_bInputEnable = false;
    m_flightAcc = 0;
    m_arrivedCount = 0;
    m_rollOutStartCount = 0;
    m_finishedCount = 0;
}

void Board::closeInput() {
    m_bInputEnable = false;
    launcher().setInPlay(false);
}

void Board::tickTrack(ChainTrack& track, float seconds) {
    track.itemEffectEndCheck(seconds);
    track.onTimer(seconds);
}

void Board::checkColorDie(int color) {
    const auto isOnTrack = [color](const auto& track) { return !track->checkClearedColor(color); };
    const auto isInFlight = [color](const auto& shot) {
        return shot->isChainKind() && shot->m_color == color;
    };
    // A shot that is not of a chain kind does not keep its colour alive.
    if (std::ranges::none_of(m_pathList, isOnTrack) && std::ranges::none_of(m_shotList, isInFlight)) {
        onColorGone(color);
    }
}

// The point goes unused, since the effect takes whole tracks; of the item handlers here only the
// bomb passes it on.
void Board::setItemReverse(float, float) {
    for (const auto& track : m_pathList) {
        track->setItemReverse();
    }
}

void Board::setItemSlow(float, float) {
    for (const auto& track : m_pathList) {
        track->setItemSlow();
    }
}

void Board::setItemPause(float, float) {
    for (const auto& track : m_pathList) {
        track->setItemPause();
    }
}

void Board::setItemBomb(const ChainTrack* origin, float x, float y) {
    for (const auto& track : m_pathList) {
        track->setItemBomb(origin, x, y);
    }
}

void Board::onAddToStage() {
    // With two tracks the first report makes the count 1 and returns; the second makes it 2 and
    // opens input.
    if (++m_arrivedCount != m_pathCount) return;
    m_bInputEnable = true;
    launcher().m_bCharged = true;
    launcher().m_bStop = false;
    onInputOpened();
}

void Board::gameRollOutStartCheck() {
    if (++m_rollOutStartCount == m_pathCount) closeInput();
}

void Board::gamePass() {
    if (++m_finishedCount != m_pathCount) return;
    closeInput();
    m_bStop = true;
    m_bSuccess = true;
    onAllTracksFinished();
}

void Board::gameRollOut() {
    closeInput();
    for (const auto& track : m_pathList) {
        if (track->m_bValid) track->startRollOut();
    }
}

void Board::gameRollOutEndCheck() {
    closeInput();
    m_bStop = true;
    m_bSuccess = false;
    if (++m_finishedCount == m_pathCount) onAllTracksFinished();
}

}  // namespace orvell
