// A save or profile text: read, written again, and now and then lived with for a game.
#include <stdexcept>

#include "app/AppManager.h"
#include "bot/Bot.h"
#include "engine/scene/Director.h"
#include "fuzz/Target.h"
#include "gameplay/StageSolver.h"
#include "play/PlayScene.h"

namespace orvell::fuzz {
namespace {

constexpr int kSavesPerGame = 8;
constexpr int kGamesPerLaunch = 8;
constexpr int kRoundEndSeconds = 8;

/// What the game writes, it must be able to read.
void require(bool readBack) {
    if (!readBack) throw std::runtime_error("a text that was read cannot be written and read again");
}

// Refused text just gives false, as damaged input often is refused. The index is raised before
// writing, so the text read back is that of a changed save, not a plain echo of the input.
bool checkSave(std::string_view text) {
    StageCounts counts{.m_singleStageCnt = 4, .m_singleStageFileCnt = 4};
    SaveData save(counts);
    if (save.setData(text) != SaveData::ReadResult::Applied) return false;
    save.raiseSaveIdx();
    require(SaveData(counts).setData(save.toJsonStr()) == SaveData::ReadResult::Applied);
    return true;
}

bool checkProfile(std::string_view text) {
    SaveInfoData profile;
    if (!profile.setData(text)) return false;
    require(SaveInfoData().setData(profile.toJsonStr()));
    return true;
}

class SavesTarget : public Target {
public:
    // Gives a new player's save, the same save with progress, gifts and a payment, and the profile
    // that the running game holds.
    std::vector<std::string> seeds() override {
        StageCounts counts{.m_singleStageCnt = 4, .m_singleStageFileCnt = 4};
        counts.m_multiStageCnt = counts.m_arcadeStageCnt = 1;
        SaveData save(counts);
        save.grantStartingState();
        save.raiseSaveIdx();
        const std::string fresh = save.toJsonStr();
        save.setQuestIndex(GAME_MODE_STAGE, 0, 1);
        save.setSingleStageStarPoint(GAME_MODE_STAGE, 0, 0, 2);
        save.setSingleStageScore(GAME_MODE_ARCADE, 0, 0, 1200);
        save.setNotiGiftCnt(1, 5);
        save.setWin(3);
        save.addCreditedPayment({7, "pelmorad2_ruby_10000"});

        std::vector seeds{fresh, save.toJsonStr(), appManager().m_saveInfoData->toJsonStr()};
        for (std::string& text : seeds) {
            // The mutator's replaceValue only finds a colon right behind a key's quote, which
            // compact JSON has.
            text = json::writeCompact(json::parse(text).value());
        }
        return seeds;
    }

    // Nothing in the input says which kind it is, so both readers get it.
    void run(std::string_view input) override {
        const bool isSave = checkSave(input);
        const bool isProfile = checkProfile(input);
        // The && skips the increment for text that neither reader took, so the 1st, 9th and 17th
        // readable inputs get a game.
        if ((isSave || isProfile) && m_readCount++ % kSavesPerGame == 0) liveWith(input, isSave);
    }

private:
    /// Decides a round, which counts and pays, and builds a menu, which takes the daily login. Sometimes
    /// the game is launched on the files first.
    void liveWith(std::string_view text, bool isSave) {
        AppManager& app = appManager();
        app.m_singleStageCnt = app.m_singleStageFileCnt;
        app.initSaveData();
        isSave ? void(app.m_saveData->setData(text)) : void(app.m_saveInfoData->setData(text));
        // Both are written out before the dice decide on a launch, because a launched game starts
        // from the files and not from these objects.
        app.saveSaveData();
        app.saveSaveDataInfo();
        // Cleared so that the menu takes the daily login again, even if an earlier input has
        // already used it.
        app.m_bLoginChecked = false;

        // Seeded from the text, so the launch, the mode and the outcome don't depend on the inputs
        // that came before.
        monkey::Dice dice(std::hash<std::string_view>()(text));
        if (dice.oneIn(kGamesPerLaunch)) {
            // goToMenu launches only when no game is running, so the current one has to end first.
            director().end();
            goToMenu();
        }
        const auto mode = static_cast<GAME_MODE>(dice.below(SaveData::kModeCount));
        const auto step = [this] { game().step(); };
        bot::openPlayScreen(mode, 0, step);
        bot::Bot().play(3 * kStepsPerSecond, step);
        // Ends the round without waiting for the bot to decide it; the argument is true two times
        // in three.
        bot::currentPlayScreen()->m_pSolver->endGame(!dice.oneIn(3));
        // Gives the end of the round time to play out before goToMenu leaves the screen.
        game().wait(kRoundEndSeconds);
        goToMenu();
        drawSometimes();
    }

    int m_readCount = 0;
};

}  // namespace

std::unique_ptr<Target> makeSavesTarget() {
    return std::make_unique<SavesTarget>();
}

}  // namespace orvell::fuzz
