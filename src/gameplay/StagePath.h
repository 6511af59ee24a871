// A track of the player's board: the shared chain rules, with pictures, sound, bonuses and versus messages.
#pragma once

#include "engine/core/Ref.h"
#include "gameplay/rules/ChainTrack.h"

namespace orvell {

class Node;
class Sprite;
class StageSolver;

/// The chain, the samples and getPoint() are ChainTrack's.
class StagePath final : public ChainTrack {
public:
    StagePath();
    ~StagePath() override;

    /// Comes before initGame(). The layers outlive the track.
    void initData(StageSolver* solver, Node* shadowLayer, Node* ballLayer);

    bool checkCrossUnder(const Ball* ball) const override;
    /// Later balls draw over earlier ones, except where a crossing says otherwise.
    void reOrderZorder() override;

    /// The z order of a ball at sample 0, and of one just past the last.
    static constexpr int m_zBase = 1000;
    int m_zTop = 0;

private:
    struct Crossing {
        CrossSection section;
        RefPtr<Sprite> sprite;
        Rect bounds;
    };

    // StagePath.cpp
    void initMap(const PathData& pathData, int trackIdx) override;
    void addCrossing(const CrossSection& section);
    /// The gate faces the sample `lookAhead` further on.
    void placeGate(Sprite& gate, int position, float lookAhead);
    void removeScenery();
    int zOrderAt(int position) const;

    const Ball& paceBall() const override { return *getMovingFirstBall(); }
    void catchInOtherBomb(Ball& ball) override { markForRemoval(ball, BALL_ST_BOMB_OTHER); }
    bool isTakenBySameColorShot(const Ball& ball, const Ball& struck) const override;
    int itemChance() override;
    BALL_ITEM chooseItem() override;

    void playSound(const char* name) override;
    void onBallFed(Ball& ball) override;
    void onChainChanged() override;
    void showSweepMark(Vec2 point) override;
    void onPhaseEnded() override { m_multiMsgTimer = 0; }
    void refreshFrames() override;
    void onMultiMsgTimer(float seconds) override;

    // StagePathScoring.cpp
    void clearMarkedBalls(std::vector<Ball*>& marked) override;
    ClearCredit creditMatch(const Ball& ball) override;
    void scoreClearance(int ballCount, Vec2 labelPoint, const ClearCredit& credit) override;
    void onShotWasted() override;
    void checkGap(Ball* shot) override;
    void onClearanceDone() override;
    void onEndMark(Vec2 point) override;

    StageSolver* m_pSolver = nullptr;
    Node* m_pShadowLayer = nullptr;
    Node* m_pBallLayer = nullptr;
    RefPtr<Sprite> m_pEntrance;
    RefPtr<Sprite> m_pExit;
    std::vector<Crossing> m_crossList;
    /// Seconds since the board was last sent to the opponent.
    float m_multiMsgTimer = 0;
};

}  // namespace orvell
