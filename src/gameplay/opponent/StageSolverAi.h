// The computer opponent: it plays the same stage on a board of its own, and reports like a remote player.
#pragma once

#include "gameplay/opponent/GameBallAi.h"
#include "gameplay/opponent/ShotRhythm.h"
#include "gameplay/rules/Board.h"

namespace orvell {

class PlayView;

/// It never misses. Its limits are its rhythm, its random colours and its simple choice of target.
class StageSolverAi final : public Board {
public:
    /// The answers of doAi().
    static constexpr int kDecided = 1;
    static constexpr int kWon = 2;
    static constexpr int kLost = 4;

    /// Resets the clocks.
    void init();
    /// Sets `stage` up, in place of any game before, and starts its opening sweeps. `view` gets the reports.
    void setData(PlayView* view, const StageData& stage);

    /// Moves the shots and the chains, and reports the board once a second.
    void onTimer(float seconds);
    /// Takes a shot when one is due. Answers 0 while there is nothing to tell, else one of the above.
    int doAi(float seconds, float playerInterval);
    /// Draws a ball and fires it at the best target. A normal ball without a target is thrown away.
    void shoot();
    /// Reports the score and every ball.
    void sendData();

    Launcher& launcher() override { return m_launcher; }
    std::unique_ptr<Ball> getPushBall(ChainTrack* track, int prevColor) override;

    /// Where a two-position launcher stands now.
    GridPoint m_currentPos;
    /// The kind of the next ball drawn.
    BALL_KIND m_nextKind = BALL_KIND_NORMAL;
    ShotRhythm m_rhythm;

private:
    void loadSpecialShot(BALL_KIND kind) override { m_nextKind = kind; }
    void onColorGone(int color) override { m_launcher.m_colorExist[color] = false; }
    void onInputOpened() override { m_launcher.setInPlay(true); }

    // StageSolverAi.cpp
    std::unique_ptr<GameBallAi> getCurrentBall();
    void fire(std::unique_ptr<GameBallAi> ball, Vec2 target);
    void reportScore();

    // OpponentAim.cpp
    std::optional<Vec2> findTarget(int color);
    std::optional<Vec2> searchTracks(int color) const;
    std::optional<Vec2> searchTrack(const ChainTrack& track, int color) const;
    Vec2 fallbackTarget() const;
    std::array<const ChainTrack*, kTracksPerStage> searchOrder() const;
    Vec2 launchPointFor(Vec2 target) const;
    /// No ball of another colour is in the way from `from` to `target`.
    bool checkColideNo(const Ball& target, Vec2 from) const;

    PlayView* m_pPlayScene = nullptr;
    Launcher m_launcher;
    float m_reportClock = 0;
};

}  // namespace orvell
