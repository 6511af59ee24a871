/*
 * Builds a stage whose tracks are nearly full, puts it in place of the packaged tables through an
 * overlay folder, and opens the play screen on it. After that the caller alternates prepareStep(),
 * which lets the bot act and restarts the round when needed, with step(), which moves the game.
 * The counts are read from the live boards of the current play screen.
 */
#include "bench/CrowdedGame.h"

#include <algorithm>

#include "app/AppManager.h"
#include "engine/io/Files.h"
#include "gameplay/StageSolver.h"
#include "gameplay/opponent/StageSolverAi.h"
#include "gameplay/tables/TableWriter.h"
#include "play/PlayScene.h"

namespace orvell::bench {
namespace {

/// Past the stages that show tips and hints.
constexpr int kStageIndex = 100;
constexpr int kRoundSteps = 4 * kStepsPerSecond;
constexpr int kMaxRollInSteps = 60 * kStepsPerSecond;
/// A full track leaves this much for its chain to advance and grow during a round.
constexpr int kRoomBeforeExit = 6 * kBallSpacing;
/// Never runs out in a round.
constexpr int kSupply = 2000;

// The shorter track decides, because one ball count per stage has to fit both. The stage must have
// its path data loaded, with two tracks.
int shorterTrackOf(const StageData& stage) {
    const auto& tracks = stage.m_pathData->m_controlPoints;
    return std::min(measureTrack(tracks[0]), measureTrack(tracks[1]));
}

/// Of stages on equal tracks the last, which has the most colours and armour.
StageData findRoomiestStage() {
    const std::string stages = files::readResource("raw/stage_all.dat").value_or("");
    const std::string trackSets = files::readResource("raw/path_all.dat").value_or("");
    std::optional<StageData> roomiest;
    StageData stage;
    // The loop ends at the first index that setDataByte refuses. `stage` is reused for each
    // record, so the best one so far is kept as a copy.
    for (int index = 0; stage.setDataByte(asBytes(stages), index, GAME_MODE_STAGE); ++index) {
        if (stage.m_pathCount != kTracksPerStage) continue;
        if (!stage.loadPathData(asBytes(trackSets), stage.m_pathSetId)) continue;
        if (!roomiest || shorterTrackOf(stage) >= shorterTrackOf(*roomiest)) roomiest = stage;
    }
    require(roomiest.has_value(), "no stage has two tracks");
    return roomiest.value_or(stage);
}

StageData crowdedStage(int laps) {
    StageData stage = findRoomiestStage();
    // Measured on a single lap, before the tracks grow below. If the shorter track is 40 ball
    // spacings long, 6 stay free and 34 balls fit; two laps then roll in 68.
    const int capacity = (shorterTrackOf(stage) - kRoomBeforeExit) / kBallSpacing;
    stage.m_fastRollInCount = laps * capacity;
    stage.m_totalBall = kSupply;

    for (std::vector<GridPoint>& track : stage.m_pathData->m_controlPoints) {
        // A copy, since inserting a vector's own range into itself is not allowed, and since
        // `track` grows with each lap while one course must be added each time.
        const std::vector<GridPoint> course = track;
        for (int lap = 1; lap < laps; ++lap) {
            track.insert(track.end(), course.begin(), course.end());
        }
    }
    return stage;
}

void writeTables(const test::TempDir& overlay, const StageData& stage) {
    const auto write = [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
        overlay.write("raw/" + name, std::string(bytes.begin(), bytes.end()));
    };
    // Index kStageIndex has to exist, so the table takes 101 copies for index 100. The versus
    // table is filled in the same way, so whichever stage is picked there is this one.
    write("stage_all.dat", writeStageTable(std::vector(kStageIndex + 1, stage)));
    write("multi_all.dat", writeStageTable(std::vector(appManager().m_multiStageCnt, stage)));
    write("path_all.dat", writePathTable({&*stage.m_pathData, 1}));
}

const StageSolver& solver() {
    return *bot::currentPlayScreen()->m_pSolver;
}

}  // namespace

// The order matters. The game is launched as a member, before the body reads the stage count from
// appManager(). The packaged tables are searched before the overlay hides them, and the overlay is
// in place before the play screen opens.
CrowdedGame::CrowdedGame(Crowd crowd, Surface surface) : m_game(surface) {
    writeTables(m_overlay, crowdedStage(crowd.laps));
    files::addOverlayRoot(m_overlay.path());
    require(bot::openPlayScreen(crowd.mode, kStageIndex, m_game.stepper()), "the play screen does not open");
}

void CrowdedGame::prepareStep() {
    // The count starts at 0, so the first call starts a round. Disabled input also restarts it, as
    // the bot could not shoot.
    if (m_stepsLeft == 0 || !solver().m_bInputEnable) startRound();
    --m_stepsLeft;
    // One turn with an empty stepper: the bot acts, but the game moves only when the caller calls
    // step().
    m_bot.play(1, [] {});
}

void CrowdedGame::startRound() {
    PlayScene& screen = *bot::currentPlayScreen();
    screen.stopGame();
    screen.resetGame();
    // Input is enabled once the chains have rolled in. These steps run inside prepareStep() and do
    // not count towards kRoundSteps.
    for (int steps = 0; !solver().m_bInputEnable; ++steps) {
        require(steps < kMaxRollInSteps, "the chains do not roll in");
        step();
    }
    require(GameSettings::m_gamemode != GAME_MODE_MULTI || solver().m_bAiBattle,
            "the computer does not play");
    m_stepsLeft = kRoundSteps;
}

// ballCount() and shotsInFlight() dereference both entries, so the solver must hold its m_pAi in
// the other modes too.
std::array<const Board*, 2> CrowdedGame::boards() const {
    return {&solver(), solver().m_pAi.get()};
}

int CrowdedGame::ballCount() const {
    int count = 0;
    for (const Board* board : boards()) {
        for (const auto& track : board->m_pathList) {
            count += track->m_ballList.size();
        }
    }
    return count;
}

int CrowdedGame::shotsInFlight() const {
    int count = 0;
    for (const Board* board : boards()) {
        count += static_cast<int>(board->m_shotList.size());
    }
    return count;
}

}  // namespace orvell::bench
