/*
 * Plays survey games one by one in a single running copy of the real game. run() has start() set
 * up the board, lets a bot play it, and copies the outcome and the solver's figures into the play.
 * start() reuses an open play screen and reseeds the random numbers before each reset, so a play
 * does not depend on what came before it. A stage that cannot be set up ends as Refused.
 */
#include "survey/Game.h"

#include "app/AppManager.h"
#include "engine/scene/Director.h"
#include "gameplay/StageSolver.h"
#include "play/PlayScene.h"
#include "toolkit/util/Random.h"

namespace orvell::survey {
namespace {

/// A game that is still undecided after half an hour is stuck, and so is a roll-out after a minute.
constexpr long long kMaxPlaySteps = 30 * 60 * kStepsPerSecond;
constexpr long long kMaxRollOutSteps = 60 * kStepsPerSecond;
/// Far enough not to meet the seeds of other plays.
constexpr std::uint32_t kMapSeedStride = 1'000'003;

// Whatever is not listed, such as running out of steps or a second continue offer, counts as
// Stuck.
Verdict verdictOf(bot::Outcome outcome) {
    switch (outcome) {
        case bot::Outcome::Won: return Verdict::Won;
        case bot::Outcome::Lost: return Verdict::Lost;
        case bot::Outcome::Left: return Verdict::Refused;
        default: return Verdict::Stuck;
    }
}

void declineContinue(const bot::Stepper& step) {
    director().input().queueKey(KeyCode::Back, true);
    director().input().queueKey(KeyCode::Back, false);
    step();
}

}  // namespace

std::unique_ptr<Game> Game::launch(const Setup& setup, const std::string& dataFolder) {
    Options options;
    options.dataDir = dataFolder;
    options.overlayDir = setup.overlayDir;
    options.language = "en_US";
    options.country = "US";
    std::unique_ptr<DesktopHost> host = DesktopHost::launchOffscreen(options);
    if (!host) return nullptr;

    // The request for a review would cover a later play.
    appManager().setReviewOk(true);
    appManager().m_bSoundOn = false;
    return std::unique_ptr<Game>(new Game(setup, std::move(host)));
}

PlayScene* Game::start(Play& play) {
    // Plays number their stages from 1, the game from 0.
    const int index = play.stage - 1;
    const bool isOpen =
        bot::currentPlayScreen() || bot::openPlayScreen(m_setup.mode, index, [this] { m_host->step(); });
    if (!isOpen) return nullptr;

    // Restarting in place, as the retry button does, saves two changes of screen.
    PlayScene* screen = bot::currentPlayScreen();
    // A reset may change m_stageIdx when the game draws the map itself. The play then moves on to
    // another seed and resets again until the wanted map comes up, for example from seed 7 to
    // 1000010. The seed that worked stays in the play, so the result can be repeated.
    for (;; play.seed += kMapSeedStride) {
        screen->stopGame();
        // Must come before resetGame(), which sets up the board from these random numbers.
        qvutils::srand(play.seed);
        GameSettings::m_stageIdx = index;
        screen->resetGame();
        // Without a path there is no board to play. Going back to the menu makes the next play
        // open a fresh screen.
        if (screen->m_pSolver->m_pathList.empty()) {
            bot::openMenu([this] { m_host->step(); });
            return nullptr;
        }
        keepPictures(*screen);
        if (GameSettings::m_stageIdx == index) return screen;
    }
}

// Replaces the pictures of the board before, so no more than two textures are held.
void Game::keepPictures(const PlayScene& screen) {
    const auto textureOf = [](const Sprite* sprite) { return sprite ? sprite->texture() : nullptr; };
    m_pictures = {textureOf(screen.m_pBgSprite), textureOf(screen.m_pPathSprite)};
}

void Game::run(Play& play) {
    const PlayScene* screen = start(play);
    if (!screen) {
        play.verdict = Verdict::Refused;
        return;
    }

    // Its own reference keeps the solver alive for the figures read below, even if the play screen
    // is gone by then.
    const RefPtr<StageSolver> solver = screen->m_pSolver;
    int playSteps = 0;
    const bot::Stepper step = [&] {
        // Adds one only for steps that begin in the play state, so other phases do not count
        // towards the seconds.
        playSteps += solver->m_state == SOLVER_ST_PLAY;
        m_host->step();
    };
    bot::Bot player(play.seed, m_setup.effort);
    bot::Outcome outcome = player.play(kMaxPlaySteps, step);
    // The offer is always declined, and the same bot then sees the game through to its end under
    // the shorter step limit.
    if (outcome == bot::Outcome::ContinueOffered) {
        declineContinue(step);
        outcome = player.play(kMaxRollOutSteps, step);
    }

    play.seconds = static_cast<float>(playSteps) * kStepSeconds;
    play.score = solver->m_score;
    play.stars = solver->m_stars;
    play.shots = player.shotCount();
    play.verdict = verdictOf(outcome);
}

}  // namespace orvell::survey
