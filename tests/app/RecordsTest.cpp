// The save, the profile and the player record, without a running game.
#include <limits>

#include "AppTest.h"

namespace orvell::test {
namespace {

using Result = SaveData::ReadResult;

// Gives each test an empty save with two stages in mode 0. Most tests change it through its
// setters, turn it into text with toJsonStr() and feed that or a handmade text to setData(). A
// text is taken only when its m_saveIdx is higher than the record's own, so tests raise the index
// before they copy.
class SaveRecordTest : public testing::Test {
protected:
    // The save works on this object and does not copy it: setData() can raise the counts in place.
    // It is therefore declared first and outlives the save.
    StageCounts counts{.m_singleStageCnt = 2, .m_singleStageFileCnt = 2};
    SaveData save{counts};
};

TEST_F(SaveRecordTest, WritesTheDocumentedText) {
    // Five thousand million does not fit in 32 bits, so the index has to stay 64 bits wide on its
    // way through the text.
    save.setSaveIdx(5'000'000'000);
    save.setReviewClicked(true);
    save.setWin(4);
    save.setDraw(5);
    save.setLose(6);
    save.setItemZeroTime(7);
    save.setDayChangeTime(8);
    save.setLoginTime(9);
    save.setAttendanceCnt(10);
    save.setNotiGiftCnt(1, 11);
    save.setQuestIndex(0, 0, 1);
    // Modes 1 and 2 write their stages to levelStageDataList, where a score may exceed 32 bits.
    // Mode 0 goes into the hexadecimal block, with four bytes for a score.
    save.setSingleStageScore(2, 0, 0, 6'000'000'000);
    save.setSingleStageStarPoint(0, 0, 1, 3);
    save.setSingleStageScore(0, 0, 1, 0x0102ABCD);
    save.setSingleStageLocked(0, 0, 1, kStageOpen);
    // The block has two bytes for the play count, so 0x10203 is written as 0203 and the top digit
    // is lost.
    save.setSingleStagePlayCnt(0, 0, 1, 0x10203);
    save.setSingleStageCleared(0, 0, 1, 1);
    save.setSingleStageLocked(0, 0, 2, kStageOpen);  // Beyond the count, so not written.
    save.setAmount(kRubies, 300);

    Json::Value text = parsed(save.toJsonStr());
    EXPECT_EQ(text["appdatalist"].size(), 22u);
    EXPECT_EQ(text["appdatalist"][1], parsed(R"({"m": 0, "s": 1, "v": 300.0})"));
    text.removeMember("appdatalist");
    // The block starts with the stage count, 2, and its length in bytes, 0x1a = 26, which is 8 for
    // the header and 9 for each stage. The second stage reads 03 stars, 0102abcd score, 01 open,
    // 0203 plays, 01 cleared.
    EXPECT_EQ(text, parsed(R"({
        "m_savename": "local", "m_savenameon": false, "m_saveIdx": 5000000000, "file_version": 0,
        "breviewclicked": true, "m_win": 4, "m_draw": 5, "m_lose": 6, "zerotime": 7, "daychtm": 8,
        "logtime": 9, "attcnt": 10, "notigold": 11, "dygetend": false, "appdatacnt": 22,
        "questidxcnt": 3, "questidxlist": [{"mode": 0, "level": 0, "value": 1},
            {"mode": 1, "level": 0, "value": 0}, {"mode": 2, "level": 0, "value": 0}],
        "levelStageDataListCnt": 2, "levelStageDataList": [
            {"m": 1, "l": 0, "s": 0, "t": 0, "c": 0, "k": 0, "p": 0, "d": 0},
            {"m": 2, "l": 0, "s": 0, "t": 0, "c": 6000000000, "k": 0, "p": 0, "d": 0}],
        "levelStageDataString": "000000020000001a000000000000000000030102abcd01020301"})"));

    // The copy starts with counts of its own, so it has to learn the number of stages from the
    // text.
    StageCounts otherCounts;
    SaveData copy(otherCounts);
    ASSERT_EQ(copy.setData(save.toJsonStr()), Result::Applied);
    EXPECT_EQ(copy.toJsonStr(), save.toJsonStr());
    EXPECT_EQ(copy.getSingleStagePlayCnt(0, 0, 1), 0x0203);
    EXPECT_EQ(copy.store().GetVarString("SVDT_SSSCRM2L0S0"), "6000000000");
}

TEST_F(SaveRecordTest, OnlyANewerTextIsAppliedAndOnlyToWhatItNames) {
    save.setSaveIdx(7);
    save.setAmount(kFireBallStock, 9);
    // The tail of a text whose head, with the index, is put in front of it below.
    const std::string rest = R"(, "appdatacnt": 1, "appdatalist": [{"m": 0, "s": 1, "v": 2.5}]})";

    // An equal index is not newer, so the rubies in this text are not taken.
    EXPECT_EQ(save.setData(R"({"m_saveIdx": 7)" + rest), Result::NotNewer);
    EXPECT_EQ(save.getAmount(kRubies), 0);
    EXPECT_EQ(save.setData(R"({"m_saveIdx": 8)" + rest), Result::Applied);
    // The 2.5 of the text reads back as 2: the fraction is dropped.
    EXPECT_EQ(save.getAppData(0, 1), 2.0f);
    // The text does not name this amount, so it keeps its value.
    EXPECT_EQ(save.getAmount(kFireBallStock), 9);
}

TEST_F(SaveRecordTest, AMalformedTextChangesNothing) {
    save.grantStartingState();
    const std::string before = save.toJsonStr();
    // A good start that would change the index, the wins and the stage count, 0x64 = 100. If
    // anything were applied before the whole text is checked, the comparison with the earlier text
    // would fail.
    const std::string start = R"({"m_saveIdx": 9, "m_win": 1, "levelStageDataString": "0000006400000000", )";
    // In turn: a root that is no object, a text cut off, nesting 5000 deep, values of the wrong
    // type, a number beyond the range of int, and lists with a bad entry. The last one has a sound
    // entry ahead of the bad one.
    for (const std::string& text : {
             std::string("[1]"),
             start,
             start + R"("deep": )" + std::string(5000, '[') + std::string(5000, ']') + "}",
             start + R"("m_lose": "many"})",
             start + R"("m_lose": 1e30})",
             start + R"("m_savename": {}})",
             start + R"("dygetend": []})",
             start + R"("appdatacnt": 1, "appdatalist": 3})",
             start + R"("appdatacnt": 1, "appdatalist": [7]})",
             start + R"("appdatacnt": 2, "appdatalist": [{"m": 0, "s": 1, "v": 5}, {"v": "x"}]})",
         }) {
        // The shortened trace keeps the deeply nested case from flooding the log.
        EXPECT_EQ(save.setData(text), Result::Unreadable) << text.substr(0, 200);
        EXPECT_EQ(save.toJsonStr(), before);
    }
}

TEST_F(SaveRecordTest, CreditedPaymentsTravelInTheTextAndADamagedRecordCostsOnlyItself) {
    // Without payments the member is left out altogether.
    EXPECT_FALSE(parsed(save.toJsonStr()).isMember("creditedpayments"));
    save.addCreditedPayment({5'000'000'000, "pelmorad2_ruby_3000"});
    save.addCreditedPayment({8, "pelmorad2_rpack_50000"});
    save.setSaveIdx(1);
    EXPECT_EQ(parsed(save.toJsonStr())["creditedpayments"][0],
              parsed(R"({"number": 5000000000, "pid": "pelmorad2_ruby_3000"})"));
    StageCounts otherCounts;
    SaveData copy(otherCounts);
    ASSERT_EQ(copy.setData(save.toJsonStr()), Result::Applied);
    EXPECT_EQ(copy.getCreditedPayments(), save.getCreditedPayments());

    // Unlike the malformed members above, a damaged payment list is dropped alone: the text still
    // applies and the win arrives.
    const std::string start = R"({"m_saveIdx": 9, "m_win": 1, "creditedpayments": )";
    for (const char* record : {R"(3)", R"([7])", R"([{"number": "7", "pid": "pelmorad2_ruby_3000"}])"}) {
        SCOPED_TRACE(record);
        // A fresh record for each round, because one that had already taken index 9 would refuse
        // the next text as not newer.
        SaveData other(otherCounts);
        EXPECT_EQ(other.setData(start + record + "}"), Result::Applied);
        EXPECT_EQ(other.getWin(), 1);
        EXPECT_THAT(other.getCreditedPayments(), testing::IsEmpty());
    }
}

TEST_F(SaveRecordTest, ACountReachesNoFurtherThanItsList) {
    save.setSingleStageLocked(0, 0, 0, kStageOpen);
    // The list holds one entry against a count of two thousand million. A missing entry read as
    // zeros would land on mode 0, level 0, stage 0 and lock it, which is why that stage was opened
    // first. The quest count of 1 works the other way and leaves out the second entry.
    save.setData(
        R"({"m_saveIdx": 1, "levelStageDataListCnt": 2000000000, "levelStageDataList": [{"m": 2, "t": 3}],
                     "questidxcnt": 1, "questidxlist": [{"mode": 1, "value": 4}, {"mode": 2, "value": 5}]})");
    EXPECT_EQ(save.getSingleStageStarPoint(2, 0, 0), 3);
    EXPECT_EQ(save.getSingleStageLocked(0, 0, 0), kStageOpen);
    EXPECT_EQ(save.getQuestIndex(1, 0), 4);
    EXPECT_EQ(save.getQuestIndex(2, 0), 0);
}

// The first block is whole: 3 stages make 8 + 3 * 9 = 35 = 0x23 bytes. The others have a wrong
// length, lack a byte or break the header. The count may still rise to the one in the header, or
// to suit the quest index already in the record (10 gives 12), but it stops at 5000. A header cut
// short or a negative count raises nothing.
TEST(StageBlockTest, SetsStagesOnlyWhenWholeButAlwaysRaisesTheCount) {
    const std::string threeStages = "03FFFFFFFE01000201" + std::string(36, '0');
    const struct {
        std::string block;
        int quest, stageCount;
        bool applied;
    } cases[] = {
        {"0000000300000023" + threeStages, 0, 3, true},
        {"0000000300000022" + threeStages, 0, 3, false},
        {"0000000300000023" + threeStages.substr(0, 52), 0, 3, false},
        {"000000030000002", 10, 2, false},
        {"0000000000000008", 10, 12, false},
        {"0000000000000008", std::numeric_limits<int>::max(), 5000, false},
        {"7fffffff7fffffff", 0, 5000, false},
        {"ffffffffffffffff", 0, 2, false},
    };
    for (const auto& [block, quest, stageCount, applied] : cases) {
        SCOPED_TRACE(block);
        StageCounts counts{.m_singleStageCnt = 2, .m_singleStageFileCnt = 2};
        SaveData save(counts);
        save.setQuestIndex(0, 0, quest);
        // A whole block overwrites these two stars with zero, and a refused one leaves them alone.
        save.setSingleStageStarPoint(0, 0, 1, 2);

        save.setData(R"({"m_saveIdx": 1, "levelStageDataString": ")" + block + "\"}");
        EXPECT_EQ(counts.m_singleStageCnt, stageCount);
        // The score FFFFFFFE is read as a signed 32-bit number, hence -2.
        EXPECT_EQ(save.getSingleStageScore(0, 0, 0), applied ? -2 : 0);
        EXPECT_EQ(save.getSingleStageStarPoint(0, 0, 1), applied ? 0 : 2);
    }
}

TEST_F(SaveRecordTest, WholeAmountsAreExactAndSaturate) {
    // Amounts are stored as whole hundredths in decimal text.
    const auto stored = [&] { return save.store().GetVarString("SVDT_MAINCD0SUBCD1"); };
    // Near 134 million neighbouring floats lie 16 apart, so 1342179 * 100 worked out in float
    // would miss 134217900. The limit of 2147483600 is the last full hundred within a signed
    // 32-bit int, and NaN becomes 0.
    const struct {
        float value;
        const char* hundredths;
    } cases[] = {{300, "30000"},           {2.5f, "250"},
                 {1'342'179, "134217900"}, {3e7f, "2147483600"},
                 {-1e30f, "-2147483600"},  {std::numeric_limits<float>::quiet_NaN(), "0"}};
    for (const auto& [value, hundredths] : cases) {
        save.setAppData(0, 1, value);
        EXPECT_EQ(stored(), hundredths);
    }

    save.setAmount(kRubies, 20'000'001);  // No float holds this.
    save.setSaveIdx(1);
    SaveData copy(counts);
    copy.setData(save.toJsonStr());
    EXPECT_EQ(copy.getAmount(kRubies), 20'000'001);
    // Adding the largest int must stop at kMaxAmount and not overflow.
    copy.addAmount(kRubies, std::numeric_limits<int>::max());
    EXPECT_EQ(copy.getAmount(kRubies), SaveData::kMaxAmount);
}

TEST_F(SaveRecordTest, TotalsCoverTheStagesThatExist) {
    // The loop writes three stages, but mode 0 has only two, so its stars come to 1 + 2 = 3 and
    // its scores to 6000000000, beyond 32 bits. Mode 1 counts a single stage.
    for (int stage = 0; stage < 3; ++stage) {
        save.setSingleStageStarPoint(0, 0, stage, stage + 1);
        save.setSingleStageScore(0, 0, stage, 3'000'000'000);
        save.setSingleStageCleared(1, 0, stage, 1);
    }
    // There is no mode 3, so what is written there never reaches a total.
    save.setSingleStageStarPoint(3, 0, 0, 3);
    EXPECT_EQ(save.getSingleStageStarAllTotalPoint(0), 3);
    EXPECT_EQ(save.getSingleStageScoreAllTotalPoint(0), 6'000'000'000);
    EXPECT_EQ(save.getSingleStageClearedAllTotal(1), 1);
    EXPECT_EQ(save.getSingleStageStarLevelTotalPoint(0, 1), 0);
    EXPECT_EQ(save.getSingleStageStarAllTotalPoint(3), 0);
}

TEST(ProfileRecordTest, SurvivesItsTextAndRefusesAMalformedOne) {
    SaveInfoData profile;
    profile.setAmount(kSaveIdCount, 2);
    profile.setAmount(secondAttendanceMark(27), 1);
    profile.setUserIndexName(1, "Mira");

    SaveInfoData copy;
    ASSERT_TRUE(copy.setData(profile.toJsonStr()));
    // The first list is sound and the name in the second is not. The whole text is refused, so the
    // 9 must not show up in the checks below.
    EXPECT_FALSE(copy.setData(R"({"appdatacnt": 1, "appdatalist": [{"value": 9}],
                                  "saveidcnt": 1, "saveidnamelist": [{"uname": []}]})"));
    EXPECT_EQ(copy.saveIdCount(), 2);
    EXPECT_EQ(copy.getAmount(secondAttendanceMark(27)), 1);
    // Id 0 was never given a name and answers with the default.
    EXPECT_EQ(copy.getUserName(0), "local");
    EXPECT_EQ(copy.getUserName(1), "Mira");

    // A huge amount must not turn into as many written entries, so the length of the text is
    // bounded.
    copy.setData(R"({"appdatacnt": 1, "appdatalist": [{"value": 2000000000}]})");
    EXPECT_LT(copy.toJsonStr().size(), 100'000u);
}

// The limit counts bytes, and a Hangul syllable takes three. A name that is too long keeps up to
// maxBytes - 3 bytes, to leave room for the dots: with 12 that is 9, where "a가나" fills 7 and a
// third syllable would need 10. At a limit of 3 or less the dots come on top, and a negative limit
// cuts nothing.
TEST(PlayerRecordTest, ShortNamesAreCutBetweenCharacters) {
    const struct {
        const char* name;
        int maxBytes;
        const char* shown;
    } cases[] = {{"abcdefghijkl", 12, "abcdefghijkl"},
                 {"abcdefghijklm", 12, "abcdefghi..."},
                 {"abcde", 3, "abc..."},
                 {"abcde", -1, "abcde"},
                 {"a가나다라마", 12, "a가나..."},
                 {"가나다라마", 12, "가나다..."},
                 {"가나", 2, "..."}};
    PlayerDataInfo player;
    for (const auto& [name, maxBytes, shown] : cases) {
        player.m_name = name;
        EXPECT_EQ(player.getShortName(maxBytes), shown);
    }
}

}  // namespace
}  // namespace orvell::test
