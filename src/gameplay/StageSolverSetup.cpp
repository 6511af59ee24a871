// Loading a stage and setting its game up, and the supply of balls that it feeds.
#include <algorithm>

#include "app/AppManager.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "gameplay/PlayView.h"
#include "gameplay/StagePath.h"
#include "gameplay/StageSolver.h"
#include "gameplay/opponent/StageSolverAi.h"

namespace orvell {
namespace {

/// In the order of GAME_MODE.
constexpr std::array kStageTables{"raw/stage_all.dat", "raw/multi_all.dat", "raw/arcade_all.dat"};
// This one file serves all three modes; the stage record says which track set to take from it.
constexpr const char* kPathTable = "raw/path_all.dat";

/// The arcade gets faster, and its items rarer, each time so many balls have been cleared.
constexpr int kBallsPerSpeedUp = 21;
constexpr int kSpeedUp = 10;
constexpr int kMaxArcadeSpeed = 250;
// This count runs apart from the one for speed: with balls cleared one at a time, the speed rises
// at 21, 42 and 63, and the item chance falls at 31 and 62.
constexpr int kBallsPerChanceDrop = 31;
constexpr int kChanceDrop = 5;
constexpr int kMinArcadeItemChance = 5;

}  // namespace

// Changes only the state; the board is built by the overload that takes a stage.
void StageSolver::initGame() {
    forgetTip();
    changeState(SOLVER_ST_INITGAME);
}

bool StageSolver::resetGame() {
    m_pShooter->hide();
    if (m_bHandHint || m_bFirstHint) m_pPlayScene->endShooterMoveObject(m_pHintSprite);

    // m_stageIdx counts from zero and stage numbers from one, so index 4 asks for stage 5.
    if (!loadStageDataFromAll(GameSettings::m_stageIdx + 1)) {
        resetBoard({});
        resetRoundFlags();
        m_pPlayScene->leaveUnplayableStage();
        return false;
    }

    initGame(*m_pStageData);
    m_pAi->init();
    if (GameSettings::m_bMultiAiPlayer && GameSettings::m_gamemode == GAME_MODE_MULTI) {
        m_pAi->setData(m_pPlayScene, *m_pStageData);
    }
    m_pPlayScene->initBoard();
    resetRoundFlags();
    return true;
}

void StageSolver::resetRoundFlags() {
    m_bRecorded = false;
    m_bRunning = false;
    m_stateTime = 0;
    m_continueCount = 0;
    m_bAiBattle = false;
    m_lastShotTime = 0;
    m_shotInterval = 0;
    m_bOppWarning = false;
    forgetVersusWishes();
}

bool StageSolver::loadStageDataFromAll(int stage) {
    const std::optional<std::string> flaw = readStage(stage);
    if (flaw) {
        logError("Stage %d of mode %d cannot be played: %s", stage, GameSettings::m_gamemode, flaw->c_str());
    }
    return !flaw;
}

/// Answers what is wrong with the stage.
std::optional<std::string> StageSolver::readStage(int stage) {
    const GAME_MODE mode = GameSettings::m_gamemode;
    // This has to come before the mode is used as an index into the three table names.
    if (mode < 0 || mode >= std::ssize(kStageTables)) return "the mode has no table";

    // Records count from zero: stage 5 is record 4. In the single-stage mode the record and lap
    // that findSingleStage() picks take its place.
    int index = stage - 1;
    if (mode == GAME_MODE_STAGE) {
        const SingleStageRecord record = findSingleStage(stage, appManager().m_singleStageFileCnt);
        index = record.index;
        appManager().m_stageLapCnt = record.lap;
    }

    const char* tableName = kStageTables[mode];
    // A file that cannot be read is passed on as empty text, so it has no message of its own here.
    if (!m_pStageData->setDataByte(asBytes(files::readResource(tableName).value_or("")), index, mode)) {
        return formatText("%s has no whole record %d", tableName, index);
    }
    // The stage record names its track set, so it must be read before the tracks, and findFlaw()
    // runs once both are in.
    const int pathSetId = m_pStageData->m_pathSetId;
    if (!m_pStageData->loadPathData(asBytes(files::readResource(kPathTable).value_or("")), pathSetId)) {
        return formatText("%s has no whole track set %d", kPathTable, pathSetId);
    }
    return m_pStageData->findFlaw();
}

void StageSolver::initGame(const StageData& stage) {
    resetBoard(stage);
    m_pathImage = stage.m_pathData->m_image;
    m_pathFlip = stage.m_pathData->m_flip;
    m_crossList = stage.crossings();

    m_bFreeze = false;
    m_shotCooldown = 0;
    for (int* counter : {&m_stars, &m_chain, &m_maxChain, &m_combo, &m_maxCombo, &m_gap, &m_maxGap,
                         &m_clearedCount, &m_speedUpCount, &m_chanceDropCount}) {
        *counter = 0;
    }

    for (int index = 0; index < kTracksPerStage; ++index) {
        auto track = std::make_unique<StagePath>();
        // The track must know its board and layers before initGame() sets it up.
        track->initData(this, m_pShadowLayer, m_pBallLayer);
        m_pathList.push_back(std::move(track));
        // The move above has left `track` null, so the new track is reached through the list.
        m_pathList.back()->initGame(*stage.m_pathData, index);
    }
}

// Builds the game only from data without a flaw; otherwise the board is left as it was.
void StageSolver::initData() {
    if (!m_pStageData->findFlaw()) initGame(*m_pStageData);
}

void StageSolver::startGame() {
    // Without tracks there is nothing to play, and the state stays as it was.
    if (m_pathList.empty()) return;
    m_bRunning = true;
    changeState(SOLVER_ST_PLAY);
    for (const auto& track : m_pathList) {
        track->startBall();
    }
    appManager().playSoundEffect("ROLLIN");
    m_pShooter->resetData(this, m_shooterPos.x, m_shooterPos.y);
}

// --- The supply

std::unique_ptr<Ball> StageSolver::getPushBall(ChainTrack* track, int prevColor) {
    // Arcade does not use its supply up. Elsewhere one ball is taken off per call, however many
    // draws are rejected below.
    if (GameSettings::m_gamemode != GAME_MODE_ARCADE) --m_remainBall;
    m_pPlayScene->refreshUi();

    // A colour that the launcher has dropped could not be cleared again.
    for (int i = 0; i < kColorTries; ++i) {
        const Feeder::Draw draw = track->m_feeder.draw(*this, prevColor);
        if (m_pShooter->m_colorExist[draw.color]) {
            return std::make_unique<GameBall>(draw.color, this, draw.armor);
        }
    }
    // When every try gives a dropped colour, the launcher gets one back and the ball comes without
    // armour.
    return std::make_unique<GameBall>(m_pShooter->reviveColor(m_colorCount), this, BALL_ARMOR_NONE);
}

void StageSolver::checkClearedColorAll() {
    for (int color = 0; color < kChainColorCount; ++color) {
        checkColorDie(color);
    }
}

// The counts run in every mode, but only arcade acts on them.
void StageSolver::countClearedBalls(int count) {
    m_clearedCount += count;
    m_speedUpCount += count;
    m_chanceDropCount += count;
    if (GameSettings::m_gamemode != GAME_MODE_ARCADE) return;

    if (m_speedUpCount >= kBallsPerSpeedUp) {
        // Zeroing drops the surplus: going from 19 to 25 gives one step, and the four balls beyond
        // 21 do not count toward the next.
        m_speedUpCount = 0;
        m_speed = std::min(m_speed + kSpeedUp, kMaxArcadeSpeed);
    }
    if (m_chanceDropCount >= kBallsPerChanceDrop) {
        m_chanceDropCount = 0;
        // A chance of 8 becomes 5, not 3.
        m_itemChance = std::max(m_itemChance - kChanceDrop, kMinArcadeItemChance);
    }
}

}  // namespace orvell
