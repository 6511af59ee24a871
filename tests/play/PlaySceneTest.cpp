// What the play screen shows, looked at from inside the running game: mini-map, gauges, dots and the hand.
#include "play/PlayScene.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "app/AppManager.h"
#include "app/VarList.h"
#include "bot/Navigation.h"
#include "engine/core/Json.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "gameplay/StageSolver.h"
#include "host/desktop/DesktopHost.h"
#include "support/TempDir.h"
#include "toolkit/ui/TiledSprite.h"

namespace orvell {
namespace {

using testing::ElementsAre;

// Runs the game without a window, on a data directory of its own, so that no test sees another's
// save. The tests drive it step by step and read the scene's members directly.
class PlayScreen : public testing::Test {
protected:
    void SetUp() override {
        Options options;
        options.dataDir = m_data.path();
        options.language = "en_US";
        options.country = "US";
        m_host = DesktopHost::launchOffscreen(options);
        // A fatal failure in SetUp() keeps the test body from running, so tests may use the host
        // unchecked.
        ASSERT_TRUE(m_host);
    }

    PlayScene& open(GAME_MODE mode) {
        if (!bot::openPlayScreen(mode, 0, [this] { m_host->step(); })) {
            // Throws because ASSERT macros need a function that returns void; the test framework
            // reports the exception as a failure.
            throw std::runtime_error("did not open");
        }
        return *bot::currentPlayScreen();
    }

    // Game time, not real time: half a second is half of kStepsPerSecond steps, however fast they
    // run.
    void wait(float seconds) {
        for (int i = 0; i < seconds * kStepsPerSecond; ++i) {
            m_host->step();
        }
    }

    void tap(Vec2 point) {
        // Each phase gets its own step, so the game has handled the press before the release
        // comes.
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            director().input().queueTouch(phase, point);
            m_host->step();
        }
    }

private:
    // Declared before the host and so destroyed after it: the directory outlasts the game that
    // uses it.
    test::TempDir m_data;
    std::unique_ptr<DesktopHost> m_host;
};

// Goes through the same JSON text as a real opponent's report, so reading and its limits are part
// of what is tested.
void reportBoard(PlayScene& screen, BoardReport::Chain chain, int remainingBalls = 0) {
    const PeerMessage message{.command = PeerCommand::Board,
                              .board = {.remainingBalls = remainingBalls, .chains = {std::move(chain)}}};
    screen.onMessage(json::writeCompact(message.toJson()));
}

// The list also holds hidden sprites kept for reuse, so its size would be the wrong number.
int shownOppBalls(const PlayScene& screen) {
    return static_cast<int>(std::ranges::count_if(screen.m_oppBallList, &Node::isVisible));
}

TEST_F(PlayScreen, TheMiniMapDrawsTheOpponentOnOurTrackAndReusesItsSprites) {
    PlayScene& screen = open(GAME_MODE_MULTI);
    const ChainTrack& track = *screen.m_pSolver->m_pathList[0];
    reportBoard(screen, BoardReport::Chain(15, {BALL_COLOR_BLUE, 100}));
    const std::vector<TiledSprite*> sprites = screen.m_oppBallList;

    // Two balls after fifteen: the same sprites must remain, thirteen of them hidden. The second
    // ball has a colour and a position that do not exist; it is still shown, at the origin.
    reportBoard(screen, {{BALL_COLOR_YELLOW, 500}, {99, -7}});
    EXPECT_EQ(screen.m_oppBallList, sprites);
    EXPECT_EQ(shownOppBalls(screen), 2);
    const Size map = screen.m_pOppBoard->contentSize();
    // The track is laid out on 720 by 1280 and scaled to the map, so x = 360 lands at half the
    // map's width.
    EXPECT_NEAR(sprites[0]->position().x, track.getPoint(500)->x * map.width / 720, 1.5);
    EXPECT_NEAR(sprites[0]->position().y, track.getPoint(500)->y * map.height / 1280, 1.5);
    EXPECT_EQ(sprites[0]->tileIndex(), BALL_COLOR_YELLOW);
    EXPECT_EQ(sprites[1]->position(), Vec2{});
}

TEST_F(PlayScreen, AnOpponentCannotOverfillTheMiniMapOrItsGauge) {
    PlayScene& screen = open(GAME_MODE_MULTI);
    reportBoard(screen, BoardReport::Chain(500, {BALL_COLOR_BLUE, 2'000'000'000}), 2'000'000'000);
    // Balls are shown only as far as the track has room, one for each kBallSpacing points.
    EXPECT_NEAR(shownOppBalls(screen), screen.m_pSolver->m_pathList[0]->pointCount() / kBallSpacing, 5);
    EXPECT_EQ(screen.m_pOppGauge->contentSize().width, 198);
}

TEST_F(PlayScreen, TheMiniMapFlashesFromFourFifthsOfTheTrackUntilTheNextRound) {
    PlayScene& screen = open(GAME_MODE_MULTI);
    const int limit = screen.m_pSolver->m_pathList[0]->pointCount() * 4 / 5;
    // Exactly four fifths does not flash yet, one point more does. Falling back to 100 does not
    // stop it.
    for (const auto& [position, flashes] : {std::pair{limit, false}, {limit + 1, true}, {100, true}}) {
        reportBoard(screen, {{BALL_COLOR_BLUE, position}});
        EXPECT_EQ(screen.m_pMiniMap->hasActions(), flashes) << position;
    }
    // Lets the flash tint the map first; otherwise the check for white after the reset would prove
    // nothing.
    wait(0.2f);
    EXPECT_NE(screen.m_pMiniMap->color(), kWhite);

    screen.stopGame();
    screen.resetGame();
    EXPECT_FALSE(screen.m_pMiniMap->hasActions());
    EXPECT_EQ(screen.m_pMiniMap->color(), kWhite);
}

TEST_F(PlayScreen, WarningDotsRunFromTheDangerPointToTheExit) {
    PlayScene& screen = open(GAME_MODE_STAGE);
    ChainTrack& track = *screen.m_pSolver->m_pathList[0];
    const auto& dots = screen.m_pWarningLayer->children();

    const int dangerPoint = screen.m_pSolver->m_dangerPercent * track.pointCount() / 100;
    // The first dot comes 16 points after the danger point. With 80 percent of 1000 points that is
    // point 816.
    EXPECT_EQ(dots.at(0)->position(), track.getPoint(dangerPoint + 16)->position());

    track.m_dangerPos = 0;
    screen.initBoard();
    // Dots stand at 16, 47, 78 and so on, 31 apart, while they are still on the track. For 1000
    // points this is 983 / 31 + 1 = 32 dots, the last at 977.
    ASSERT_EQ(dots.size(), (track.pointCount() - 17) / 31 + 1);
    EXPECT_EQ(dots[0]->position(), track.getPoint(16)->position());
    EXPECT_EQ(dots[1]->position(), track.getPoint(47)->position());

    // With the danger point at the end there is no room for even the first dot; the ones from
    // before must be gone.
    track.m_dangerPos = track.pointCount();
    screen.initBoard();
    EXPECT_TRUE(dots.empty());
}

TEST_F(PlayScreen, TheTopBarShowsTheStarsEarnedAndAnEmptyStockShowsThePrice) {
    PlayScene& screen = open(GAME_MODE_STAGE);
    screen.m_pSolver->m_starScore = {1000, 2000};
    currentSave().setAmount(kFireBallStock, 0);
    // The two limits belong to the second and the third star, and reaching a limit exactly is
    // enough. The first star already shows below both.
    for (const auto& [score, stars] : {std::pair{0, 0}, {999, 1}, {1000, 2}, {1999, 2}, {2000, 3}}) {
        screen.m_pSolver->m_score = score;
        screen.refreshUi();
        EXPECT_EQ(std::ranges::count_if(screen.m_pTopStar, &Node::isVisible), stars) << score;
    }
    EXPECT_TRUE(screen.m_pFirePriceSprite->isVisible());
    EXPECT_FALSE(screen.m_pFireCountLabel->isVisible());
    // Only the fire balls were used up, so the other item keeps its count and shows no price.
    EXPECT_FALSE(screen.m_pColorPriceSprite->isVisible());
}

TEST_F(PlayScreen, ThePausePopupSwitchesSoundAndMusicApart) {
    constexpr Vec2 kSound{277, 527};
    constexpr Vec2 kMusic{437, 527};
    open(GAME_MODE_STAGE).setPaues(true);
    // The taps build on one another: each switches one setting and must leave the other as the tap
    // before left it.
    for (const auto& [point, sound, music] : {std::tuple{kSound, false, true},
                                              {kMusic, false, false},
                                              {kSound, true, false},
                                              {kMusic, true, true}}) {
        tap(point);
        EXPECT_EQ(appManager().getSoundOn(), sound);
        EXPECT_EQ(appManager().getMusicOn(), music);
    }
}

TEST_F(PlayScreen, RewardsAreStoredAtOnceAndTheGaugeThenFillsOnceForEach) {
    PlayScene& screen = open(GAME_MODE_STAGE);
    SaveData& save = currentSave();
    const auto stored = [&] {
        return std::vector{save.getAmount(kRewardPoints), save.getAmount(kNextRewardSlot),
                           save.getAmount(kRubies), save.getAmount(kSameColorStock)};
    };
    save.setAmount(kRewardPoints, 250);
    save.setAmount(kNextRewardSlot, 6);
    screen.checkRewardPoints();
    // 250 points buy two rewards at 100 each and leave 50. They come from slots 6 and 7, after
    // which the slot starts again at 0. All of this is saved before the gauge has moved.
    EXPECT_THAT(stored(), ElementsAre(50, 0, 305, 4));

    // Halfway through each run.
    wait(0.5f);
    // Each run takes a second, so the checks fall at its middle: two full runs stand at 50, and
    // the last, which goes only to 50, stands at 25. A second later it rests there.
    for (const auto& [icon, points] : {std::pair{0, 50}, {2, 50}, {0, 25}, {0, 50}}) {
        EXPECT_EQ(screen.m_pRewardIcon->tileIndex(), icon);
        // The full bar is 318 wide, so dividing by 3.18 gives points out of 100.
        EXPECT_NEAR(screen.m_pRewardBar->contentSize().width / 3.18, points, 4);
        wait(1);
    }
    // The animation only shows the rewards; it must not pay them again.
    EXPECT_THAT(stored(), ElementsAre(50, 0, 305, 4));
}

TEST_F(PlayScreen, TheGaugeShowsTheRewardItIsFillingToward) {
    PlayScene& screen = open(GAME_MODE_STAGE);
    currentSave().setAmount(kRewardPoints, 40);
    currentSave().setAmount(kNextRewardSlot, 3);
    // 40 points are short of the 100 a reward costs, so this only sets the icon for slot 3.
    screen.checkRewardPoints();
    EXPECT_EQ(screen.m_pRewardIcon->tileIndex(), REWARD_FIRE_BALL);
    EXPECT_EQ(currentSave().getAmount(kFireBallStock), 3) << "it is not earned yet";
}

TEST_F(PlayScreen, TheFirstStagesHandEndsByItselfAndPaysItsBonusOnce) {
    PlayScene& screen = open(GAME_MODE_STAGE);
    // The second game repeats the hand, but the points stay at 10.
    for (int game = 0; game < 2; ++game) {
        // Looks every tenth of a second, for up to 20 seconds, so that the waits below count from
        // the moment the hand starts.
        for (int tenth = 0; tenth < 200 && !screen.m_pSolver->m_bFirstHint; ++tenth) {
            wait(0.1f);
        }
        // Six aims of about two seconds and three taps of about one.
        wait(14);
        // Also catches a hand that never started, as the loop above ends quietly in that case.
        ASSERT_TRUE(screen.m_pSolver->m_pHintSprite);
        wait(3);
        EXPECT_FALSE(screen.m_pSolver->m_pHintSprite);
        EXPECT_EQ(currentSave().getAmount(kRewardPoints), 10);
        screen.stopGame();
        screen.resetGame();
    }
}

}  // namespace
}  // namespace orvell
