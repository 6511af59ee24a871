// Reporting the save's totals to the game service's leaderboards and achievements.
#include <algorithm>
#include <limits>

#include "app/AppManager.h"
#include "app/bridge/GameService.h"
#include "play/PlayScene.h"

namespace orvell {
namespace {

// Chooses which of the two totals in sendSingleAchievement an achievement is held against.
enum class Measure { Stars, ArcadeScore };

// One row of the table below. A row's position is also the index passed to setAchivRegistered, so
// inserting or reordering rows changes which achievement a registered index refers to.
struct Achievement {
    const char* id;
    Measure measure;
    std::int64_t threshold;
};

/// The ids are the game service's names; the numbers in the arcade ones are not their thresholds.
constexpr std::array<Achievement, 9> kAchievements{{
    {"achievement_1_3_star", Measure::Stars, 3},
    {"achievement_2_30_star", Measure::Stars, 30},
    {"achievement_3_60_star", Measure::Stars, 60},
    {"achievement_4_200_star", Measure::Stars, 200},
    {"achievement_5_600_star", Measure::Stars, 600},
    {"achievement_6_a_score_1000", Measure::ArcadeScore, 30'000},
    {"achievement_7_a_score_5000", Measure::ArcadeScore, 50'000},
    {"achievement_8_a_score_10000", Measure::ArcadeScore, 100'000},
    {"achievement_9_a_score_50000", Measure::ArcadeScore, 500'000},
}};

// The board's name is itself the command, and the value travels as a 64-bit integer.
void sendToLeaderboard(const char* board, std::int64_t value) {
    Json::Value command = makeCommand(board);
    command["value"] = Json::Int64{value};
    qvPlayGameMessage(command);
}

void unlock(const Achievement& achievement, std::int64_t reached) {
    Json::Value command = makeCommand("unlockachivement");
    command["value"] = achievement.id;
    // The total is 64 bits wide but is sent as an int, so anything above 2147483647 is sent as
    // that maximum rather than wrapping to a wrong number.
    command["subvalue"] = static_cast<int>(std::min<std::int64_t>(reached, std::numeric_limits<int>::max()));
    qvPlayGameMessage(command);
}

}  // namespace

void PlayScene::sendLeaderBoardScore_SingleStar() {
    sendToLeaderboard("changeleaderboard_2", currentSave().getSingleStageStarAllTotalPoint(GAME_MODE_STAGE));
}

void PlayScene::sendLeaderBoardScore_ArcadeScore() {
    sendToLeaderboard("changeleaderboard_3", currentSave().getSingleStageScore(GAME_MODE_ARCADE, 0, 0));
}

void PlayScene::sendLeaderBoardScore_MultiWin() {
    sendToLeaderboard("changeleaderboard_4", currentSave().getWin());
}

// Both totals are read once, then each row is compared with the one it measures. A total of 60
// stars reaches the rows for 3, 30 and 60, and all three are sent. Rows registered earlier are not
// skipped, so every call sends again whatever has been reached.
void PlayScene::sendSingleAchievement() {
    const std::int64_t stars = currentSave().getSingleStageStarLevelTotalPoint(GAME_MODE_STAGE, 0);
    const std::int64_t arcadeScore = currentSave().getSingleStageScoreLevelTotalPoint(GAME_MODE_ARCADE, 0);
    for (int index = 0; index < std::ssize(kAchievements); ++index) {
        const Achievement& achievement = kAchievements[index];
        const std::int64_t reached = achievement.measure == Measure::Stars ? stars : arcadeScore;
        // The threshold is inclusive: exactly 30 stars unlocks the row for 30.
        if (reached < achievement.threshold) continue;
        unlock(achievement, reached);
        appManager().setAchivRegistered(index, true);
    }
}

}  // namespace orvell
