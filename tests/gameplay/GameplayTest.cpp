/*
 * Turns a stage and a track set held in memory into a running game that tests can steer. Tests
 * adjust `stage` and `trackSet` first; openScreen() then writes them as tables, launches the app
 * and shows a FakePlayScreen, and startRound() sets up its solver and steps until input opens.
 * From there a chain can be laid, shots fired and time stepped. Chains go in and come out as
 * strings through one letter table, so results compare as text. Later changes to the two records
 * count only once writeTables() runs again.
 */
#include "GameplayTest.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "gameplay/tables/TableWriter.h"
#include "toolkit/util/Random.h"

namespace orvell::test {
namespace {

// A letter's index is its colour number: B is 0, G is 1, Y is 5. Reordering the letters changes
// what written chains mean.
constexpr std::string_view kColorLetters = "BGOPVY";

std::vector<GridPoint> straightTrack(int x, int length) {
    return {{x, 0}, {x, length / 3}, {x, length}};
}

std::string textOf(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Needs a letter of the table, '*' or '#'. find() fails for the two signs, so they take fixed
// colours instead. 'g' gives colour 1 and a shell.
void makeBall(Ball& ball, char letter) {
    const std::size_t color = kColorLetters.find(static_cast<char>(std::toupper(letter)));
    ball.m_color = letter == '*'   ? BALL_COLOR_YELLOW
                   : letter == '#' ? BALL_COLOR_BLUE
                                   : static_cast<int>(color);
    if (letter == '*') ball.setBallKind(BALL_KIND_MAGIC);
    if (letter == '#') ball.changeArmor(BALL_ARMOR_CRYSTAL);
    if (std::islower(letter)) ball.changeArmor(BALL_ARMOR_SHELL);
}

// Magic and crystal are tested first, since such balls carry a colour too and would otherwise read
// as a plain letter.
char letterOf(const Ball& ball) {
    if (ball.isMagic()) return '*';
    if (ball.isCrystal()) return '#';
    const char letter = kColorLetters.at(ball.m_color);
    return ball.m_armor == BALL_ARMOR_SHELL ? static_cast<char>(std::tolower(letter)) : letter;
}

}  // namespace

bool FakePlayScreen::init() {
    QvLayer::init();
    const auto addLayer = [this] {
        Node* layer = Layer::create();
        addChild(layer);
        return layer;
    };
    m_pShooterBack = addLayer();
    m_pShooterLayer = addLayer();
    m_pEffectLayer = addLayer();
    solver = StageSolver::create(this, this);
    solver->m_pShadowLayer = addLayer();
    solver->m_pBallLayer = addLayer();
    schedule(&FakePlayScreen::tick, kStepSeconds);
    return true;
}

void FakePlayScreen::showEffectLayer(int type, int variant) {
    events.push_back(formatText("overlay %d %d", type, variant));
}

void FakePlayScreen::checkOppBoard(int track, int number, int color, int position) {
    // Grows but never shrinks, so reports may come in any order; skipped numbers hold zeros until
    // reported.
    oppBoard.resize(std::max<std::size_t>(oppBoard.size(), number + 1));
    oppBoard[number] = {track, color, position};
}

void FakePlayScreen::endShooterMoveObject(Node* hand) {
    if (hand) hand->removeFromParent();
    solver->m_bHandHint = false;
    solver->m_bFirstHint = false;
}

GameplayTest::GameplayTest() {
    trackSet.m_id = 1;
    trackSet.m_controlPoints[0] = straightTrack(kTrackX, kTrackLength);

    stage.m_pathSetId = 1;
    stage.m_pathCount = 1;
    stage.m_totalBall = 60;
    stage.m_colorCount = 4;
    stage.m_speed = 100;
    stage.m_fastRollInCount = 3;
    stage.m_shooterPos = {300, 640};
    stage.m_dangerPercent = 80;
    stage.m_dangerSpeedPercent = 100;
    stage.m_runRange = {1, 3};
    stage.m_starScore = {1000, 2000};
}

void GameplayTest::useSecondTrack() {
    trackSet.m_controlPoints[1] = straightTrack(kSecondTrackX, kTrackLength);
    stage.m_pathCount = 2;
}

void GameplayTest::writeTables() const {
    const std::string stages = textOf(writeStageTable(std::vector(kSingleStages, stage)));
    for (const char* table : {"raw/stage_all.dat", "raw/multi_all.dat", "raw/arcade_all.dat"}) {
        resources().write(table, stages);
    }
    resources().write("raw/path_all.dat", textOf(writePathTable({&trackSet, 1})));
}

void GameplayTest::openScreen(GAME_MODE mode, int stageIdx) {
    writeTables();
    launch();
    addFrames({{"game/entrance.webp"}, {"cross/cross_1.webp", {200, 200}}});
    // Seeded after the launch, so draws made while launching cannot shift those of the round.
    qvutils::srand(1);
    GameSettings::m_gamemode = mode;
    GameSettings::m_stageIdx = stageIdx;
    GameSettings::m_bMultiAiPlayer = false;
    view = show(makeInitialized<FakePlayScreen>());
}

void GameplayTest::startRound() {
    ASSERT_TRUE(solver().resetGame());
    // Set anew for each round, because a decided battle leaves it false.
    solver().m_bAiBattle = GameSettings::m_bMultiAiPlayer;
    solver().readyGame();
    stepUntil([this] { return solver().m_bInputEnable; });
}

void GameplayTest::play(GAME_MODE mode, int stageIdx) {
    openScreen(mode, stageIdx);
    startRound();
}

// Works from the entrance to the exit, so each ball goes in ahead of those before it and the list
// starts at the exit end. With the default start, place 2 lies at 300 + 2 * 56 = 412. An empty
// string leaves a cleared track.
void GameplayTest::layChain(ChainTrack& track, std::string_view balls, int start) {
    track.removeAllBalls();
    for (int place = 0; place < std::ssize(balls); ++place) {
        if (balls[place] == '.') continue;
        Ball& ball = track.m_ballList.insertBehind(nullptr, track.board().getPushBall(&track, kNoColor));
        makeBall(ball, balls[place]);
        ball.m_state = BALL_ST_MOVE;
        ball.m_pPointList = &track.m_pointList;
        ball.setPOS(start + place * kBallSpacing);
    }
    track.board().m_remainBall = 0;
    track.m_pause = {};
    track.m_hold = {};
}

void GameplayTest::layStillChain(ChainTrack& track, std::string_view balls, int start) {
    layChain(track, balls, start);
    // Must follow layChain(), which resets m_pause.
    track.m_pause.start(1000);
}

std::string GameplayTest::chainOf(const ChainTrack& track) {
    std::string text;
    for (const Ball* ball = track.getLastBall(); ball; ball = ball->ahead()) {
        if (ball->behind() && !ball->touchingBehind()) text += '.';
        text += letterOf(*ball);
    }
    return text;
}

Ball& GameplayTest::ballAt(const ChainTrack& track, int index) {
    // The entrance end is the back of the list: in a chain of four, index 0 is begin + 3. The
    // index must be below the chain's size.
    return **std::next(track.m_ballList.begin(), track.m_ballList.size() - 1 - index);
}

void GameplayTest::fireAt(float place) {
    // The launcher moves level with the target, so the shot flies flat. Place 1.4 is sample 378,
    // at y = 379.
    const auto y = static_cast<float>(posOf(place) + 1);
    shooter().m_pLauncher->setPositionY(y);
    ASSERT_TRUE(solver().MouseDown(nullptr, {kTrackX, y}));
    solver().MouseUp(nullptr, {kTrackX, y});
}

void GameplayTest::shoot(char ball, float place) {
    makeBall(*shooter().m_pCurrentBall, ball);
    fireAt(place);
    waitUntilStill();
}

void GameplayTest::waitUntilStill() {
    const auto isRolling = [](const Ball* ball) { return ball->m_state == BALL_ST_MOVE; };
    const auto isStill = [&](const auto& track) { return std::ranges::all_of(track->m_ballList, isRolling); };
    stepUntil([&] {
        // Recharging counts only while input is open; once a round is decided, waiting for the
        // launcher could run into the time limit.
        const bool charging = solver().m_bInputEnable && !shooter().isReady();
        return solver().m_shotList.empty() && !charging && std::ranges::all_of(solver().m_pathList, isStill);
    });
}

void GameplayTest::stepUntil(const std::function<bool()>& condition, int seconds) {
    // The condition runs once before each step, so one that already holds costs no time, and one
    // with side effects acts once a step.
    for (int steps = 0; !condition(); ++steps) {
        ASSERT_LT(steps, seconds * kStepsPerSecond) << "still waiting, in state " << solver().m_state;
        step();
    }
}

void GameplayTest::waitForState(SOLVER_ST state) {
    stepUntil([&] { return solver().m_state == state; });
}

}  // namespace orvell::test
