// The save and the profile on disk: launches, damage, the name check, the cloud and the daily login.
#include <filesystem>

#include "AppTest.h"
#include "app/store/PaymentPoll.h"
#include "engine/io/SettingsStore.h"

namespace orvell::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Works on the real files of the writable folder: a test writes a save or profile, launches, and
// reads back what the manager left there. The helpers cover the two ways in, files prepared before
// a launch and cloud copies delivered as host events afterwards. Two details tell which copy won:
// the rubies, and m_saveIdx, which goes up with each write.
class SaveFilesTest : public AppTest {
protected:
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    void launchAndEarn(int rubies) {
        launch();
        currentSave().setAmount(kRubies, rubies);
        ASSERT_TRUE(appManager().saveSaveData());
    }

    // The number of ids is stored as an amount apart from the names, so both are set from the same
    // list.
    void writeProfile(const std::vector<std::string>& names) const {
        SaveInfoData profile;
        profile.setAmount(kSaveIdCount, std::ssize(names));
        for (int id = 0; id < std::ssize(names); ++id) {
            profile.setUserIndexName(id, names[id]);
        }
        writeSav(kProfileFile, profile.toJsonStr());
    }

    static std::string boundSave(const std::string& name, int index, int rubies) {
        return saveText(index, [&](SaveData& save) {
            save.setSaveName(name);
            save.setSaveSvrNameOn(true);
            save.setAmount(kRubies, rubies);
        });
    }

    // The save travels as a string inside the event's JSON. The login name is a JSON value, so
    // that a test can also send null.
    void offerCloudCopy(const std::string& text, const Json::Value& loginName) {
        Json::Value event;
        event["setdatacom"] = "checksavedata";
        event["value"] = text;
        event["loginname"] = loginName;
        deliver("onsetdata", json::writeCompact(event));
    }

    // The value of the command is itself JSON text and needs a second parse. At least one such
    // command must have been sent, since back() needs a list that is not empty.
    int lastCloudIndex() const {
        return parsed(host.commands("changejavadata").back()["value"].asString())["m_saveIdx"].asInt();
    }
};

TEST_F(SaveFilesTest, TheFirstLaunchWritesANewPlayerAndTheSecondKeepsIt) {
    launch();
    const Json::Value profile = readSav(kProfileFile);
    EXPECT_EQ(profile["appdatacnt"], 59);
    EXPECT_EQ(profile["appdatalist"][0], parsed(R"({"maincode": 0, "subcode": 0, "value": 1.0})"));
    EXPECT_EQ(profile["saveidnamelist"], parsed(R"([{"uid": 0, "uname": "local"}])"));

    Json::Value save = readSav(kSaveFile);
    EXPECT_EQ(save["m_saveIdx"], 1);
    EXPECT_EQ(save["file_version"], 0);
    EXPECT_EQ(savedRubies(), 300);
    EXPECT_EQ(save["appdatalist"][3]["v"], 3.0);
    EXPECT_EQ(save["appdatalist"][4]["v"], 3.0);
    EXPECT_EQ(save["levelStageDataList"][0]["k"], 1);
    EXPECT_EQ(save["levelStageDataList"][1]["k"], 1);
    // Twelve stages (0x0c) take 8 + 12 * 9 = 116 = 0x74 bytes. The single 01 marks the first stage
    // as open, and everything after it is zero.
    EXPECT_EQ(save["levelStageDataString"],
              "0000000c00000074000000000001000000" + std::string(18 * (kSingleStages - 1), '0'));
    const std::string deviceId = appManager().getUUID();
    EXPECT_THAT(deviceId, testing::MatchesRegex("[0-9A-F]{3}-[0-9A-F]{12}"));

    launch();
    // These two numbers are all that a second launch may change, so the rest can be compared as a
    // whole.
    save["m_saveIdx"] = 2;
    save["file_version"] = 1;
    EXPECT_EQ(readSav(kSaveFile), save);
    EXPECT_EQ(appManager().getPlayCnt(), 2);
    EXPECT_EQ(appManager().getUUID(), deviceId);
}

TEST_F(SaveFilesTest, AnUnreadableSaveIsKeptAndThePlayerStartsAfresh) {
    const std::string kept = std::string(kSaveFile) + ".damaged";
    const std::string whole = saveText(5);
    // The last text has a zero byte inside, which would end it early for a reader that treats it
    // as a C string.
    for (const std::string& text : {std::string(), whole.substr(0, 200), std::string("{}"),
                                    whole.substr(0, 1) + '\0' + whole.substr(1)}) {
        launchAndEarn(7);
        writeSav(kSaveFile, text);
        // Taken from the disk and not from the text, because the kept file must match byte for
        // byte.
        const std::string damaged = writable().read(kSaveFile);

        launch();
        EXPECT_EQ(savedRubies(), 300);
        EXPECT_EQ(currentSave().getSingleStageLocked(0, 0, 0), kStageOpen);
        EXPECT_EQ(writable().read(kept), damaged);
        // This also clears the way, so the next round cannot pass on a file left over from this
        // one.
        EXPECT_TRUE(std::filesystem::remove(writable().pathOf(kept)));
    }
    EXPECT_THAT(logLines(), Contains(HasSubstr(kept)));

    // A save that is simply absent leads to the same fresh start.
    std::filesystem::remove(writable().pathOf(kSaveFile));
    launch();
    EXPECT_EQ(savedRubies(), 300);
}

TEST_F(SaveFilesTest, AnUnreadableProfileIsKeptAndCostsNoProgress) {
    launchAndEarn(777);
    // Written raw and not through writeSav(), so not even the file's outer form is right.
    writable().write(kProfileFile, "rubbish");
    launch();
    EXPECT_EQ(writable().read("qvsi.sav.damaged"), "rubbish");
    EXPECT_EQ(readSav(kProfileFile)["saveidcnt"], 1);
    EXPECT_EQ(currentSave().getAmount(kRubies), 777);
}

TEST_F(SaveFilesTest, LosingTheSettingsKeepsTheSaveAndTheProfile) {
    launchAndEarn(777);
    offerCloudCopy("", "Mira");
    ASSERT_TRUE(std::filesystem::remove(writable().pathOf(SettingsStore::kFileName)));
    launch();
    // The play count lives in the settings and starts again, while the rubies and the name come
    // from files of their own.
    EXPECT_EQ(appManager().getPlayCnt(), 1);
    EXPECT_EQ(savedRubies(), 777);
    EXPECT_EQ(appManager().m_userName, "Mira");
}

TEST_F(SaveFilesTest, AFailedWriteIsReportedAndTheNextOneTriesAgain) {
    launch();
    currentSave().setAmount(kRubies, 5);
    withoutDisk([] {
        EXPECT_FALSE(appManager().saveSaveData());
        EXPECT_FALSE(appManager().saveSaveDataInfo());
    });
    EXPECT_THAT(logLines(), Contains(HasSubstr(kSaveFile)));
    // The failed write must leave the earlier file whole, with the 300 rubies of a new player.
    EXPECT_EQ(savedRubies(), 300);
    EXPECT_TRUE(appManager().saveSaveData());
    EXPECT_EQ(savedRubies(), 5);
}

// The profile's first name is Mira, and letter case does not matter. "MIRA" in the first file
// keeps it. In the second case the other file fits and is taken, with 22 rubies. In the third
// neither fits, and the player starts with 300.
TEST_F(SaveFilesTest, ASaveBoundToAnotherNameGivesWay) {
    const struct {
        const char *firstName, *secondName;
        int rubies;
        bool replaced;
    } cases[] = {{"MIRA", "Odo", 11, false}, {"Odo", "mira", 22, true}, {"Odo", "Odo", 300, true}};
    for (const auto& [firstName, secondName, rubies, replaced] : cases) {
        SCOPED_TRACE(rubies);
        writeProfile({"Mira", "Odo"});
        writeSav(kSaveFile, boundSave(firstName, 4, 11));
        writeSav("qvsave1.sav", boundSave(secondName, 9, 22));

        launch();
        EXPECT_EQ(savedRubies(), rubies);
        // Index 4 marks the save that was in the first file, so finding it here proves that it was
        // set aside and not lost.
        EXPECT_EQ(readSav("qvsave0.sav.replaced")["m_saveIdx"] == 4, replaced);
        std::filesystem::remove(writable().pathOf("qvsave0.sav.replaced"));
    }
}

TEST_F(SaveFilesTest, TheSaveThatTheNameCheckFindsBringsItsCreditedPayments) {
    writeProfile({"Mira", "Odo"});
    writeSav(kSaveFile, boundSave("Odo", 4, 11));
    // Payment 7 is already credited in the save that the name check will pick, not in the one it
    // pushes out.
    writeSav("qvsave1.sav", saveText(9, [](SaveData& save) {
                 save.setSaveName("Mira");
                 save.setSaveSvrNameOn(true);
                 save.setAmount(kRubies, 1400);
                 save.addCreditedPayment({7, "pelmorad2_ruby_10000"});
             }));
    launch();
    host.payments = {"7|x|pelmorad2_ruby_10000|0|0"};
    // The host still reports payment 7. The poll completes it, but the rubies stay at 1400,
    // because the credit came along with the save.
    EXPECT_EQ(pollPayment(), PaymentPoll::Finished);
    EXPECT_EQ(savedRubies(), 1400);
}

TEST_F(SaveFilesTest, ACloudCopyIsAdoptedOnlyWhenNewer) {
    writeSav(kSaveFile, saveText(7, [](SaveData& save) { save.setWin(1); }));
    launch();
    const auto veteran = [](SaveData& save) {
        save.setAmount(kRubies, 900);
        save.setWin(40);
        save.setDraw(2);
        save.setLose(30);
    };
    // The reference is held across both offers, so an adopted save has to update this same player
    // record.
    const PlayerDataInfo& player = *appManager().m_myInfo;

    // The local save started from index 7 as well, so this copy is not newer. The file stands at
    // 8, the copy sent back carries 9, and the login name is recorded all the same.
    offerCloudCopy(saveText(7, veteran), "Mira");
    EXPECT_EQ(savedRubies(), 300);
    EXPECT_EQ(player.m_win, 1);
    EXPECT_EQ(readSav(kSaveFile)["m_saveIdx"], 8);
    EXPECT_EQ(lastCloudIndex(), 9);
    EXPECT_EQ(readSav(kProfileFile)["saveidnamelist"][0]["uname"], "Mira");

    // Index 10 beats the local one, so everything in the copy is adopted. The file then gets 11
    // and the cloud 12.
    offerCloudCopy(saveText(10, veteran), Json::Value());
    EXPECT_EQ(savedRubies(), 900);
    EXPECT_EQ(std::tuple(player.m_win, player.m_draw, player.m_lose), std::tuple(40, 2, 30));
    EXPECT_EQ(readSav(kSaveFile)["m_saveIdx"], 11);
    EXPECT_EQ(lastCloudIndex(), 12);
    // The offer without a login name puts the default name back in place of "Mira".
    EXPECT_EQ(appManager().m_userName, "local");
}

TEST_F(SaveFilesTest, TheHighestSaveIndexDoesNotWrapAround) {
    launch();
    // One more than INT64_MAX would wrap to a negative index and make this save look older than
    // any other.
    offerCloudCopy(saveText(INT64_MAX, [](SaveData& save) { save.setAmount(kRubies, 900); }), "Mira");
    launch();
    EXPECT_EQ(currentSave().getAmount(kRubies), 900);
}

std::int64_t timeOf(int year, int monthFrom1, int day, int hour = 12, int minute = 0, int second = 0) {
    // The month is stored from 0, so May, given as 5, becomes 4. The result is in milliseconds.
    _timeData time{0, second, minute, hour, day, monthFrom1 - 1, year};
    return qvutils::_gettimems(&time);
}

// A login counts as new when the calendar day has moved on, not after 24 hours: one second across
// midnight is enough. The attendance board is cleared when the month differs or the day of the
// month falls. The year plays no part, so 15 March to 16 March a year on keeps it. A last login in
// the future is no new day, but clears the board and marks the gift as taken.
TEST_F(SaveFilesTest, TheDailyLoginCountsCalendarDays) {
    const struct {
        const char* name;
        std::int64_t last, now;
        bool newDay, boardCleared, giftTaken;
    } cases[] = {
        {"same day", timeOf(2026, 5, 10, 1), timeOf(2026, 5, 10, 23), false, false, false},
        {"midnight", timeOf(2026, 5, 10, 23, 59, 59), timeOf(2026, 5, 11, 0), true, false, false},
        {"new month", timeOf(2026, 1, 31), timeOf(2026, 2, 2), true, true, false},
        {"same month a year on", timeOf(2026, 3, 15), timeOf(2027, 3, 16), true, false, false},
        {"the first a year on", timeOf(2026, 3, 15), timeOf(2027, 3, 1), true, true, false},
        {"beyond 2038", timeOf(2040, 6, 1), timeOf(2040, 6, 2), true, false, false},
        {"clock set back", timeOf(2026, 6, 20), timeOf(2026, 6, 18), false, true, true},
        {"absurd login time", INT64_MAX, timeOf(2026, 6, 18), false, true, true},
    };
    launch();
    AppManager& manager = appManager();
    for (const auto& [name, last, now, newDay, boardCleared, giftTaken] : cases) {
        SCOPED_TRACE(name);
        manager.initSaveData();
        manager.setLoginTime(last);
        // Starting from newDay makes a change visible: a new day must turn true into false, and a
        // clock set back must turn false into true.
        currentSave().setDayGetend(newDay);
        manager.saveSaveData();
        manager.m_saveInfoData->setAmount(kLoginDays, 1);
        manager.m_saveInfoData->setAmount(attendanceMark(27), 1);
        manager.saveSaveDataInfo();
        // The call is given seconds, despite its name, while now is in milliseconds.
        manager.setSvrTimeMs(now / 1000);
        // Emptied so that the count of commands below covers this one check.
        host.calls.clear();

        EXPECT_EQ(manager.checkLogIn(), newDay);
        constexpr std::int64_t kDay = 86'400'000;
        const Json::Value save = readSav(kSaveFile);
        EXPECT_EQ(save["logtime"].asInt64(), newDay ? now : last);
        // The next multiple of a whole day. A time exactly on the boundary gets the one after it,
        // not itself.
        EXPECT_EQ(save["daychtm"].asInt64(), newDay ? (now / kDay + 1) * kDay : 0);
        EXPECT_EQ(save["dygetend"], giftTaken);
        EXPECT_EQ(host.commands("changejavadata").size(), newDay ? 2u : 0u);
        for (const int entry : {2, 30}) {  // The login days, and the last attendance mark.
            EXPECT_EQ(readSav(kProfileFile)["appdatalist"][entry]["value"], boardCleared ? 0.0 : 1.0);
        }
        // The same moment asked about twice must not count as a second login.
        EXPECT_FALSE(manager.checkLogIn());
    }
}

}  // namespace
}  // namespace orvell::test
