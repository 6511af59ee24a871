// A fixture that plays hand-made stages on a stand-in play screen.
//
// Chains are written from the entrance to the exit, a character for each 56 units:
//     B G O P   a blue, green, orange or pink ball; in lower case, with a shell
//     #         a blue crystal        *   a magic ball        .   an empty place
#pragma once

#include "app/AppTest.h"
#include "gameplay/PlayView.h"
#include "gameplay/StageSolver.h"
#include "gameplay/opponent/StageSolverAi.h"

namespace orvell::test {

/// Ticks the solver as the play screen does, and notes what it is asked to do.
class FakePlayScreen : public QvLayer, public PlayView {
public:
    bool init() override;
    void tick(float seconds) { solver->onTimer(seconds); }

    void initBoard() override {}
    void leaveUnplayableStage() override { events.emplace_back("leave"); }
    void refreshUi() override {}
    void restoreItemButtons() override {}
    void showEffectLayer(int type, int variant) override;
    void hideEffectLayer(float) override {}
    void hideOppWaitEffect(float) override {}
    void showTip(float) override {}
    void showStart(float) override { solver->startGame(); }
    void showContinue(float) override {}
    void showContinueEnd(float) override { events.emplace_back("offer expired"); }
    void checkStageEvent() override {
        events.emplace_back(solver->m_bSuccess ? "finished won" : "finished lost");
    }
    void checkReview() override {}
    void checkRewardPoints() override {}
    void sendLeaderBoardScore_SingleStar() override {}
    void sendLeaderBoardScore_ArcadeScore() override { events.emplace_back("arcade best"); }
    void sendLeaderBoardScore_MultiWin() override {}
    void sendSingleAchievement() override {}
    void checkMultiEvent(bool periodic) override { ++(periodic ? periodicMessages : changeMessages); }
    void checkOppBoard(int track, int number, int color, int position) override;
    void checkEndOppBoard(int count) override { oppBoard.resize(count); }
    bool OnClick_Shooter(Ref*, Touch*, tagCLICK_EVENT_ID, int, bool) override { return false; }
    bool OnClick_ShooterBack(Ref*, Touch*, tagCLICK_EVENT_ID, int, bool) override { return false; }
    void tutorHandShow() override {}
    void showShooterMoveObject(Node*) override {}
    void hideShooterMoveObject(Node*) override {}
    void endShooterMoveObject(Node* hand) override;
    void removeObject(Node* node) override { node->removeFromParent(); }

    RefPtr<StageSolver> solver;
    std::vector<std::string> events;
    int periodicMessages = 0;
    int changeMessages = 0;
    /// Track, colour and position of each ball reported.
    std::vector<std::array<int, 3>> oppBoard;
};

class GameplayTest : public AppTest {
protected:
    /// Both tracks run straight up the board and beyond it. Sample i lies at y = i + 1.
    static constexpr int kTrackLength = 3000;
    static constexpr int kTrackX = 600;
    static constexpr int kSecondTrackX = 700;
    /// A single stage without tips, hints or fixed items.
    static constexpr int kPlainStage = 9;
    /// Where layChain() starts.
    static constexpr int kChainStart = 300;

    GameplayTest();

    void useSecondTrack();
    /// Writes `stage` and `trackSet` as every record of the tables.
    void writeTables() const;
    /// Launches the game on a play screen that has no game yet.
    void openScreen(GAME_MODE mode = GAME_MODE_STAGE, int stageIdx = kPlainStage);
    /// Sets a game up on the open screen and runs it until input opens.
    void startRound();
    /// All of the above.
    void play(GAME_MODE mode = GAME_MODE_STAGE, int stageIdx = kPlainStage);

    StageSolver& solver() const { return *view->solver; }
    Shooter& shooter() const { return *solver().m_pShooter; }
    ChainTrack& track(int index = 0) const { return *solver().m_pathList.at(index); }

    /// Replaces a track's chain, and ends its board's supply.
    static void layChain(ChainTrack& track, std::string_view balls, int start = kChainStart);
    /// The same, and the chain is not pushed on.
    static void layStillChain(ChainTrack& track, std::string_view balls, int start = kChainStart);
    /// The balls of a chain, with one "." for a gap of any width.
    static std::string chainOf(const ChainTrack& track);
    /// Counting from the entrance.
    static Ball& ballAt(const ChainTrack& track, int index);
    /// The sample of place `place` in a chain that was laid at kChainStart.
    static int posOf(float place) { return kChainStart + static_cast<int>(place * kBallSpacing); }

    /// Fires the launcher's ball straight at the tracks, level with `place`.
    void fireAt(float place);
    /// The same with a ball of that letter, and waits until all is still again.
    void shoot(char ball, float place);
    void waitUntilStill();
    /// Fails the test when it takes longer than `seconds` of game time.
    void stepUntil(const std::function<bool()>& condition, int seconds = 20);
    void waitForState(SOLVER_ST state);

    StageData stage;
    PathData trackSet;
    WeakPtr<FakePlayScreen> view;
};

}  // namespace orvell::test
