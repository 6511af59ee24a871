// A mode, a stage table and a track table: read, checked, sampled, and played for a few seconds.
#include "app/AppManager.h"
#include "bot/Bot.h"
#include "engine/io/Files.h"
#include "fuzz/Target.h"
#include "gameplay/StageSolver.h"
#include "gameplay/tables/TableWriter.h"
#include "gameplay/tables/TrackGeometry.h"
#include "play/PlayScene.h"

namespace orvell::fuzz {
namespace {

constexpr std::string_view kSeparator = "TRACKS";
/// In the order of GAME_MODE.
constexpr std::array kStageTables{"raw/stage_all.dat", "raw/multi_all.dat", "raw/arcade_all.dat"};
constexpr const char* kPathTable = "raw/path_all.dat";
constexpr int kSeedsPerTable = 8;
constexpr int kPlaySteps = 8 * kStepsPerSecond;

std::string asText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string inputFor(GAME_MODE mode, const StageData& stage) {
    return static_cast<char>(mode) + asText(writeStageTable({&stage, 1})) + std::string(kSeparator) +
           asText(writePathTable({&*stage.m_pathData, 1}));
}

/// The largest numbers that a table can hold, on a track that is nearly too long.
StageData pushedToTheLimits(StageData stage) {
    constexpr int kMost = 0xffff;
    stage.m_totalBall = stage.m_speed = stage.m_itemChance = kMost;
    stage.m_dangerPercent = stage.m_dangerSpeedPercent = kMost;
    stage.m_pathData->m_controlPoints[0] = {{0, 0}, {100, 0}, {kMost, kMost}};
    return stage;
}

/// Samples the tracks of flawed stages too, which the game would not.
bool readFirstStage(ByteSpan stages, ByteSpan tracks, GAME_MODE mode) {
    StageData stage;
    if (!stage.setDataByte(stages, 0, mode) || !stage.loadPathData(tracks, stage.m_pathSetId)) return false;
    for (int track = 0; track < kTracksPerStage; ++track) {
        sampleTrack(stage.m_pathData->m_controlPoints[track], stage.crossings(), track);
    }
    return !stage.findFlaw();
}

class TablesTarget : public Target {
public:
    TablesTarget() {
        // From here on the overlay's tables are the game's.
        for (const char* name : {kStageTables[0], kStageTables[1], kStageTables[2], kPathTable}) {
            overlay().write(name, m_packaged[name] = files::readResource(name).value());
        }
        files::addOverlayRoot(overlay().path());
        appManager().m_multiStageCnt = 1;
        // The request for a review would cover a later play.
        appManager().setReviewOk(true);
    }

    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds;
        for (const GAME_MODE mode : {GAME_MODE_STAGE, GAME_MODE_MULTI, GAME_MODE_ARCADE}) {
            const ByteSpan table = asBytes(m_packaged[kStageTables[mode]]);
            const int count = RecordTable::open(table)->count();
            for (int index = 0; index < count; index += count / kSeedsPerTable + 1) {
                StageData stage;
                stage.setDataByte(table, index, mode);
                stage.loadPathData(asBytes(m_packaged[kPathTable]), stage.m_pathSetId);
                seeds.push_back(inputFor(mode, stage));
                if (index == 0) seeds.push_back(inputFor(mode, pushedToTheLimits(stage)));
            }
        }
        return seeds;
    }

    void run(std::string_view input) override {
        const auto mode = static_cast<GAME_MODE>(takeChoice(input, kStageTables.size()));
        const std::string stages = takePiece(input, kSeparator);
        if (!readFirstStage(asBytes(stages), asBytes(input), mode)) return;

        overlay().write(kStageTables[mode], stages);
        overlay().write(kPathTable, input);
        start(mode);
        bot::Bot().play(kPlaySteps, [this] { game().step(); });
        drawSometimes();
    }

private:
    /// In place where it can be, as the retry button does: that saves two changes of screen.
    void start(GAME_MODE mode) {
        PlayScene* screen = bot::currentPlayScreen();
        if (screen && GameSettings::m_gamemode == mode && screen->m_pSolver->m_state == SOLVER_ST_PLAY) {
            screen->stopGame();
            screen->resetGame();
        } else {
            bot::openPlayScreen(mode, 0, [this] { game().step(); });
        }
    }

    std::map<std::string, std::string> m_packaged;
};

}  // namespace

std::unique_ptr<Target> makeTablesTarget() {
    return std::make_unique<TablesTarget>();
}

}  // namespace orvell::fuzz
