/*
 * Prepares a returning player's save, settings and config in a data folder, starts the game on
 * them and drives its menu. The files are written before the driver starts, so whatever a test
 * configures has to be set before launch or openMenu. After that, presses go through the driver
 * and checks read the game's state or its call log.
 */
#include "scenarios/frontend/Menu.h"

#include "app/AppManager.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/PictureCodec.h"
#include "support/EngineTest.h"

namespace orvell::test {
namespace {

/// Longer than a panel's slide.
constexpr double kSettleSeconds = 0.3;
/// In the year 2200. After a login in the future no day counts, even if midnight passes during the test.
constexpr std::int64_t kDistantLoginTime = 7'258'118'400'000;

std::string saveTextOf(const ReturningPlayer& player) {
    StageCounts counts{.m_singleStageCnt = player.stageCount, .m_singleStageFileCnt = player.stageCount};
    SaveData save(counts);
    save.grantStartingState();
    save.raiseSaveIdx();
    save.setNotiGiftCnt(1, player.notificationGift);
    if (!player.dailyGiftDue) save.setLoginTime(kDistantLoginTime);

    save.setQuestIndex(0, 0, player.questIndex);
    // For questIndex 2, stages 0 and 1 are cleared with 1 and 2 stars, and stages 1 and 2 are
    // opened. The stars repeat as 1, 2, 3.
    for (int stage = 0; stage < player.questIndex; ++stage) {
        save.setSingleStageCleared(0, 0, stage, 1);
        save.setSingleStageStarPoint(0, 0, stage, 1 + stage % 3);
        save.setSingleStageLocked(0, 0, stage + 1, kStageOpen);
    }
    for (const int stage : player.openStages) {
        save.setSingleStageLocked(0, 0, stage, kStageOpen);
    }
    return save.toJsonStr();
}

}  // namespace

void ReturningPlayer::moveInto(const TempDir& data) const {
    // The key that scrambles a save is one of the packaged settings.
    files::setResourceRoot(ORVELL_BUILD_DIR "/assets");
    std::string save = saveTextOf(*this);
    // Scrambles the text in place without changing its length, so the same string can be written
    // out.
    AppManager::encBytes(save.data(), static_cast<int>(save.size()));
    data.write("qvsave0.sav", save);

    SettingsStore settings(data.pathOf(SettingsStore::kFileName));
    settings.setInt("plcnt", earlierLaunches);
    settings.flush();
}

Driver& MenuTest::launch(const ReturningPlayer& player, std::vector<std::string> options) {
    player.moveInto(m_data);
    // The config is written anew for each launch; configure has no effect on a game already
    // running.
    options.insert(options.end(), {"--config", m_data.write("config.json", json::writeCompact(m_config))});
    // Launching again replaces the driver, and a reference returned earlier is then no longer
    // valid.
    m_game = std::make_unique<Driver>(m_data, options);
    return *m_game;
}

Driver& MenuTest::openMenu(const ReturningPlayer& player, const std::vector<std::string>& options) {
    launch(player, options).waitForScreen("menu");
    return *m_game;
}

void MenuTest::press(Vec2 point) {
    m_game->tap(point);
    // The tap may have ended the game, and then there is nothing left to wait for.
    if (!m_game->hasEnded()) m_game->wait(kSettleSeconds);
}

void MenuTest::pressBack() {
    m_game->back();
    if (!m_game->hasEnded()) m_game->wait(kSettleSeconds);
}

std::vector<std::string> MenuTest::serviceCommands() {
    const auto parsed = [](const Json::Value& text) { return json::parseObject(text.asString()).value(); };
    std::vector<std::string> names;
    for (const Json::Value& arguments : m_game->callsTo("qvPlayGameMessage")) {
        const Json::Value command = parsed(arguments[0]);
        // A command of {"cmd":"sndmsg","rmsg":"{\"cmd\":\"ping\"}"} is listed as ping; one without
        // rmsg, such as leavematch, by its own cmd.
        names.push_back((command.isMember("rmsg") ? parsed(command["rmsg"]) : command)["cmd"].asString());
    }
    return names;
}

bool MenuTest::menuIsIdle() {
    // Checked before the tap, which would otherwise land on the open popup and might answer it.
    if (popups() > 0) return false;
    m_game->tap(menu::kShop);
    // The shop counts as a popup, so none after the tap means that the menu did not take it.
    if (popups() == 0) return false;
    pressBack();
    return true;
}

std::string plainPicture(int width, int height) {
    return encodePng(solidBitmap(width, height, kBlue));
}

}  // namespace orvell::test
