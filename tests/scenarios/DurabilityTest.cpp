// Progress and payments against what can befall a running game: SIGKILL, a full disk, a read-only folder.
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include "frontend/Menu.h"

namespace orvell::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kQuestIndex = 12;
constexpr int kPackRubies = 300;
/// One purchase in the open shop, the poll that credits it, and the saves of a trip to the background.
const std::vector<std::string> kPurchase = {"tap 360 892", "wait 1.1", "background", "foreground", "state"};
constexpr const char* kWriteFailure = "toast: The data folder cannot be written to.";

class DurabilityTest : public MenuTest {
protected:
    Driver& openShop() {
        Driver& game = openMenu({.questIndex = kQuestIndex}, {"--verbose", "--size", "90x160"});
        press(menu::kShop);
        return game;
    }

    /// Opening the shop also starts the poll for payments that are still pending.
    void relaunchIntoShop(Driver& game) {
        game.relaunch();
        EXPECT_EQ(game.waitForScreen("menu")["questIndex"], kQuestIndex);
        // From the tenth launch on, the menu may ask about saving to the cloud.
        if (popups() > 0) pressBack();
        press(menu::kShop);
    }

    static void buyPack(Driver& game) {
        for (const std::string& line : kPurchase) {
            game.command(line);
        }
    }

    int packsCredited() { return (rubies() - kStartingRubies) / kPackRubies; }
    Json::Value ledger() const { return json::parse(m_data.read("store.json")).value_or(Json::nullValue); }

    std::vector<std::string> filesNamed(std::string_view fragment) const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_data.path())) {
            const std::string name = entry.path().filename();
            if (name.find(fragment) != std::string::npos) names.push_back(name);
        }
        return names;
    }

    /// Buys a pack while writing is obstructed, and is killed. The game must have said that it could not
    /// save, and afterwards the player has exactly what the store took payment for.
    void buyWhileObstructed(const std::function<void(Driver&)>& obstruct,
                            const std::function<void(Driver&)>& clear) {
        Driver& game = openShop();
        buyPack(game);
        const std::string save = m_data.read("qvsave0.sav");

        obstruct(game);
        buyPack(game);
        EXPECT_EQ(packsCredited(), 1);
        pressBack();
        // Leaving the menu writes the save, and nothing but the save.
        const std::size_t logged = game.log().size();
        game.command("start stage 0");
        EXPECT_THAT(game.log().substr(logged), HasSubstr("Cannot write " + m_data.pathOf("qvsave0.sav")));
        EXPECT_THAT(game.log().substr(logged), HasSubstr(kWriteFailure));
        game.kill();
        EXPECT_EQ(m_data.read("qvsave0.sav"), save);
        EXPECT_THAT(filesNamed(".writing"), IsEmpty());

        clear(game);
        relaunchIntoShop(game);
        game.wait(2);
        EXPECT_EQ(packsCredited(), ledger()["lastNumber"].asInt());
    }
};

/// ORVELL_KILLS sets how often; scripts/stress.sh does.
TEST_F(DurabilityTest, KillsWhileSavingAndBuyingLoseNothing) {
    const char* wanted = std::getenv("ORVELL_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 6;
    std::mt19937 random(wanted ? std::random_device()() : 1);
    int inMidWrite = 0;
    int paidButUncredited = 0;
    int creditedButUnconfirmed = 0;
    int creditedTwice = 0;

    Driver& game = openShop();
    for (int kill = 0; kill < kills; ++kill) {
        const auto start = steady_clock::now();
        buyPack(game);
        const auto purchaseTime = duration_cast<microseconds>(steady_clock::now() - start);
        const int before = packsCredited() - creditedTwice;

        const auto replies = game.killDuring(kPurchase, purchaseTime * (random() % 1000) / 1000);
        inMidWrite += !filesNamed(".writing").empty();
        const int paid = ledger()["lastNumber"].asInt();
        const int pending = static_cast<int>(ledger()["pending"].size());
        ASSERT_GE(paid, before + !replies.empty()) << "the store forgot a payment";

        relaunchIntoShop(game);
        const int saved = packsCredited() - creditedTwice;
        ASSERT_THAT(saved, testing::AnyOf(paid - pending, paid)) << "neither the old nor the new progress";
        ASSERT_THAT(filesNamed(".damaged"), IsEmpty());
        ASSERT_THAT(filesNamed(".writing"), IsEmpty());

        // A kill between the save and the confirmation leaves a payment pending that the save holds already.
        game.wait(2);
        const int excess = packsCredited() - creditedTwice - paid;
        ASSERT_GE(excess, 0) << "a payment was never credited";
        creditedTwice += excess;
        (saved == paid ? creditedButUnconfirmed : paidButUncredited) += pending;
    }
    std::printf(
        "%d kills: %d in mid-write, %d between payment and credit, %d between credit and confirmation, "
        "%d credited twice\n",
        kills, inMidWrite, paidButUncredited, creditedButUnconfirmed, creditedTwice);
    EXPECT_EQ(creditedTwice, 0);
}

TEST_F(DurabilityTest, WhatAKillLeftHalfWrittenIsClearedAway) {
    m_data.write(".writing-Ab12Cd", "half a sa");
    m_data.write("my.writing-notes", "mine");
    launch();
    EXPECT_THAT(filesNamed(".writing"), testing::ElementsAre("my.writing-notes"));
}

TEST_F(DurabilityTest, AFullDiskLosesNothingAndIsReported) {
    // The mount is private to this process and its children, and goes with them.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("small", m_data.path().c_str(), "tmpfs", 0, "size=256k") != 0) {
        GTEST_SKIP() << "mounting takes privileges; the file size limit's test stands in";
    }
    buyWhileObstructed([&](Driver&) { std::ofstream(m_data.pathOf("ballast")) << std::string(1 << 20, 'x'); },
                       [&](Driver& game) {
                           relaunchIntoShop(game);
                           EXPECT_EQ(packsCredited(), 1) << "a launch on the full disk";
                           fs::remove(m_data.pathOf("ballast"));
                       });
    umount2(m_data.path().c_str(), MNT_DETACH);
}

TEST_F(DurabilityTest, WithRoomForThePaymentButNotForTheSaveThePaymentWaits) {
    // Inherited by the game, which then sees its writes fail as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto limitFileSize = [&](Driver& game) {
        const rlim_t bytes = m_data.read("qvsave0.sav").size() - 100;
        const rlimit limit{bytes, bytes};
        ASSERT_EQ(prlimit(game.processId(), RLIMIT_FSIZE, &limit, nullptr), 0);
    };
    buyWhileObstructed(limitFileSize, [&](Driver&) { EXPECT_EQ(ledger()["pending"].size(), 1u); });
}

TEST_F(DurabilityTest, AReadOnlyFolderLosesNothingAndIsReported) {
    // Without this capability, root's children are bound by permissions like anyone else.
    if (geteuid() == 0 && prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE) != 0) {
        GTEST_SKIP() << "root writes anywhere";
    }
    const auto refuseLaunchThenAllowWriting = [&](Driver&) {
        Process refused({ORVELL_BUILD_DIR "/orvell-drive", "--data-dir", m_data.path()});
        EXPECT_EQ(refused.wait(), EXIT_FAILURE);
        EXPECT_THAT(refused.log(), HasSubstr("cannot keep saves in"));
        fs::permissions(m_data.path(), fs::perms::owner_all);
    };
    buyWhileObstructed(
        [&](Driver&) { fs::permissions(m_data.path(), fs::perms::owner_read | fs::perms::owner_exec); },
        refuseLaunchThenAllowWriting);
}

}  // namespace
}  // namespace orvell::test
