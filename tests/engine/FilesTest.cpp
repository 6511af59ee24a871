// Resource look-up, atomic writing, and the settings store.
#include "engine/io/Files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/io/SettingsStore.h"
#include "support/TempDir.h"

namespace orvell::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The resource root is a folder inside m_root, which leaves room beside it for files that must not
// be reachable. Both the files module and the settings store keep state for the whole process, so
// the destructor resets them before the temporary folders go.
class FilesTest : public testing::Test {
protected:
    FilesTest() {
        files::setResourceRoot(m_root.pathOf("package"));
        files::setWritableFolder(m_data.path());
    }
    ~FilesTest() override {
        files::reset();
        SettingsStore::reset();
    }

    TempDir m_root;
    TempDir m_data;
};

TEST_F(FilesTest, LooksInOverlaysThenSearchPathsInOrderThenTheRoot) {
    for (const char* place : {"package/", "package/en/", "package/ko/", "overlay/"}) {
        // Each file holds its own folder's name, so its content tells which place answered.
        m_root.write(place + "title"s, place);
    }
    EXPECT_EQ(files::readResource("title"), "package/");
    // A search path without the file is passed over. "ko" was added before "en" and wins, and the
    // overlay wins although it is added last.
    files::addSearchPath("empty");
    files::addSearchPath("ko");
    files::addSearchPath("en");
    EXPECT_EQ(files::readResource("title"), "package/ko/");
    files::addOverlayRoot(m_root.pathOf("overlay"));
    EXPECT_EQ(files::readResource("title"), "overlay/");
}

TEST_F(FilesTest, OnlyAnAbsoluteNameLeadsOutOfTheRoot) {
    m_root.write("package/raw/a..b", "inside");
    const std::string outside = m_root.write("secret", "outside");
    EXPECT_EQ(files::readResource("raw/a..b"), "inside");
    EXPECT_EQ(files::readResource(outside), "outside");
    // Two ways of climbing out, a folder, no name, and a name with a zero byte. A C call would cut
    // the last one to "raw/a..b", which does exist.
    for (const std::string& name : {"../secret"s, "raw/../../secret"s, "raw"s, ""s, "raw/a..b\0.png"s}) {
        EXPECT_FALSE(files::resourceExists(name)) << name;
    }
}

TEST_F(FilesTest, ListsWhatWasNeededAndNotFound) {
    // Asking whether a resource exists is no need for it, so this one stays off the list. The rest
    // are listed once each and in order of name, not of request.
    files::resourceExists("optional.png");
    files::readResource("b.png");
    files::findResource("b.png");
    files::reportMissing("a.webp");
    EXPECT_THAT(files::missingResources(), ElementsAre("a.webp", "b.png"));
}

TEST_F(FilesTest, KnowsAPlainFileName) {
    EXPECT_TRUE(files::isPlainFileName("icon 1..png"));
    for (const std::string& name : {""s, "."s, ".."s, "a/b"s, "..\\b"s, "/etc"s, "a\0b"s, "a\nb"s}) {
        EXPECT_FALSE(files::isPlainFileName(name)) << name;
    }
}

TEST_F(FilesTest, AWriteThatFailsHalfwayLeavesOnlyTheOldFile) {
    const std::string path = files::writablePath("save");
    ASSERT_TRUE(files::replace(path, "old\0bytes"s));

    // A limit on file size stands for a full disk.
    rlimit former{};
    // Only the soft limit is lowered. The hard one is kept, because an ordinary process could not
    // raise it again.
    getrlimit(RLIMIT_FSIZE, &former);
    const rlimit small{100, former.rlim_max};
    // Passing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error instead.
    const auto formerHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = files::replace(path, std::string(1000, 'x'));
    // The limit covers whatever the process writes, so it is lifted before any check can print.
    setrlimit(RLIMIT_FSIZE, &former);
    std::signal(SIGXFSZ, formerHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(files::read(path), "old\0bytes"s);
    // One entry means that no half-written file is left beside the old one.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(m_data.path())), 1);
}

TEST_F(FilesTest, WithoutAWritableFolderNothingIsWritten) {
    files::reset();
    // The path leads to a file, so it cannot serve as a folder.
    EXPECT_FALSE(files::setWritableFolder(m_data.write("file", "")));
    EXPECT_FALSE(files::replace(files::writablePath("save"), "bytes"));
}

TEST_F(FilesTest, SettingsSurviveARestartWithTheirKinds) {
    SettingsStore& store = SettingsStore::instance();
    store.setBool("sound", false);
    store.setInt("plays", -3);
    store.setText("name", "한 \"x\"");
    store.setInt("unwanted", 1);
    store.remove("unwanted");
    ASSERT_TRUE(store.flush());

    // Dropping the instance makes the next one read the file. The fallbacks below differ from the
    // stored values, so a value that was lost would show.
    SettingsStore::reset();
    const SettingsStore& reread = SettingsStore::instance();
    EXPECT_FALSE(reread.getBool("sound", true));
    EXPECT_EQ(reread.getInt("plays"), -3);
    EXPECT_EQ(reread.getText("name"), "한 \"x\"");
    EXPECT_EQ(reread.getInt("name", 7), 7);
    EXPECT_EQ(reread.getInt("unwanted", 7), 7);
}

TEST_F(FilesTest, SettingsAreWrittenOnlyWhenChangedAndAgainAfterAFailure) {
    const std::string path = m_data.pathOf("later/store");
    SettingsStore store(path);
    store.setInt("plays", 1);
    // The folder "later" does not exist yet. The change must stay pending, since the next flush
    // has to write it without another set.
    EXPECT_FALSE(store.flush());
    m_data.write("later/other", "");
    EXPECT_TRUE(store.flush());

    ASSERT_TRUE(std::filesystem::remove(path));
    // Setting the value it already has is no change. The flush succeeds with nothing to do, and
    // the file removed above stays away.
    store.setInt("plays", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(files::exists(path));
}

TEST_F(FilesTest, EachDamagedStoreIsSetAside) {
    // One text is cut short, the other is valid JSON but no object. The second must not overwrite
    // the first one's copy, hence the numbered name.
    for (const char* damage : {"{\"plays\": 4", "[4]"}) {
        EXPECT_EQ(SettingsStore(m_data.write("store", damage)).getInt("plays", 7), 7);
    }
    EXPECT_EQ(m_data.read("store.damaged"), "{\"plays\": 4");
    EXPECT_EQ(m_data.read("store.damaged2"), "[4]");
}

TEST_F(FilesTest, SettingsLoseNothingBetweenThreads) {
    constexpr int kKeys = 500;
    const auto fill = [](const std::string& prefix) {
        for (int i = 0; i < kKeys; ++i) {
            SettingsStore::instance().setInt(prefix + std::to_string(i), i);
            // Flushing at 99, 199 and so on mixes writes with the other thread's changes. The last
            // flush comes at 499, right after the final key, so neither thread leaves anything
            // unsaved.
            if (i % 100 == 99) SettingsStore::instance().flush();
        }
    };
    std::thread other(fill, "a");
    fill("b");
    other.join();

    const SettingsStore reread(m_data.pathOf(SettingsStore::kFileName));
    for (int i = 0; i < kKeys; ++i) {
        // A lost key reads as -1, which makes the sum fall short of 2 × i.
        ASSERT_EQ(reread.getInt("a" + std::to_string(i), -1) + reread.getInt("b" + std::to_string(i), -1),
                  2 * i);
    }
}

}  // namespace
}  // namespace orvell::test
