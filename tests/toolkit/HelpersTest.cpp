// Random numbers, the calendar, numbers, texts, bytes, bits, saved files and UUIDs.
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "engine/io/Files.h"
#include "support/TempDir.h"
#include "toolkit/qvutils.h"
#include "toolkit/util/BitCalc.h"
#include "toolkit/util/Uuid.h"

namespace orvell::test {
namespace {

using testing::ElementsAre;
using Pieces = std::vector<std::string>;

// Checks small helper functions, mostly by running tables of inputs and expected results through
// them. This builder takes a date from the year downwards, while the record stores it from the
// milliseconds upwards; months count from 0, so month 0 is January. The random seed and the
// writable folder are shared by the whole program, so the tests that use them set them first, and
// the folder is reset at the end.
_timeData date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
    return {ms, second, minute, hour, day, month, year};
}

TEST(Random, GivesTheFixedSequences) {
    const auto firstFour = [](std::uint32_t seed) {
        qvutils::srand(seed);
        // The braces evaluate the calls from left to right, which keeps the four numbers in
        // sequence.
        return std::array{qvutils::rand(), qvutils::rand(), qvutils::rand(), qvutils::rand()};
    };
    EXPECT_THAT(firstFour(0), ElementsAre(0x49616E42, 0xCAA0F11C, 0xBA8FCE57, 0x30D6C8E8));
    EXPECT_THAT(firstFour(1), ElementsAre(0x49616E47, 0xCAA0F137, 0xBA8FCEEA, 0x30D6CC0D));
}

TEST(Calendar, AgreesWithTheCLibraryBothWaysOverFiveCenturies) {
    // The step is one second short of a day, so no date is skipped and the time of day moves back
    // by a second each round. More than 188,000 rounds take it through every second of the day.
    for (std::time_t seconds = -2'300'000'000; seconds < 14'000'000'000; seconds += 86'399) {
        std::tm expected{};
        gmtime_r(&seconds, &expected);
        // Before 1970 this demands rounding downwards: -1 second plus 123 ms is -877, which must
        // be read as second -1 and 123 ms, not as second 0.
        const std::int64_t ms = seconds * 1000 + 123;
        _timeData record;
        ASSERT_EQ(*qvutils::gettime(&record, ms),
                  date(expected.tm_year + 1900, expected.tm_mon, expected.tm_mday, expected.tm_hour,
                       expected.tm_min, expected.tm_sec, 123))
            << ms;
        ASSERT_EQ(qvutils::_gettimems(&record), ms);
    }
}

TEST(Calendar, CarriesFieldsThatAreOutOfRange) {
    struct Case {
        _timeData given, normal;
        std::int64_t ms;
    };
    // Taken as a copy, because the conversion also rewrites the record it is given. Day 32 of
    // January becomes 1 February, and day 0 of March becomes 29 February in the leap year 2024.
    // The 5000 ms count towards the result but stay in their field instead of moving into the
    // seconds. The last case lands in year -1 and gives -1 in place of a time.
    for (Case each : {Case{date(2024, 0, 32), date(2024, 1, 1), 1706745600000},
                      Case{date(2024, 2, 0), date(2024, 1, 29), 1709164800000},
                      Case{date(2024, 0, 1, 0, 0, -1), date(2023, 11, 31, 23, 59, 59), 1704067199000},
                      Case{date(2023, 12, 1, 0, 0, 0, 5000), date(2024, 0, 1, 0, 0, 0, 5000), 1704067205000},
                      Case{date(0, -1, 1), date(-1, 11, 1), -1}}) {
        EXPECT_EQ(qvutils::_gettimems(&each.given), each.ms);
        EXPECT_EQ(each.given, each.normal) << each.ms;
    }

    _timeData duration = date(2024, 5, 5);
    // 90061001 ms is 86400000 + 3600000 + 60000 + 1000 + 1, or one of each unit from the day down.
    // Month and year are set to 0, so nothing of the earlier date remains.
    qvutils::gettime2(&duration, 90061001);
    EXPECT_EQ(duration, date(0, 0, 1, 1, 1, 1, 1));
}

TEST(Numbers, AreWrittenOut) {
    std::string out;
    // Each result is copied into a std::string at once, so the calls can share one output buffer.
    // A base of 37 gives empty text. The smallest 64-bit number has no positive counterpart in its
    // type, yet must come out as a minus sign, a 1 and 63 zeros.
    const std::pair<std::string, std::string> cases[] = {
        {qvutils::itoa(0, 10), "0"},
        {qvutils::itoa(255, 16), "ff"},
        {qvutils::itoa(UINT_MAX, 2), std::string(30, '1')},
        {qvutils::itoa(-255, out, 16), "-ff"},
        {qvutils::itoa(5, out, 37), ""},
        {qvutils::ltoa(LLONG_MIN, out, 2), "-1" + std::string(63, '0')},
        {qvutils::clarify_number(999), "999"},
        {qvutils::clarify_number(1000), "1,000"},
        {qvutils::clarify_number(-123456), "-123,456"},
        {qvutils::clarify_number(INT64_MAX), "9,223,372,036,854,775,807"},
        {qvutils::ftoa(3.14159, 2), "3.14"},
        {qvutils::ftoa(3.14159, 12), "3.1416"},
        {qvutils::dtoa(1.5), "1.5"},
        {qvutils::dtoa(100), "100"},
        {qvutils::dtoa(-0.5), "-0.5"},
        {qvutils::dtoa(-0.0), "0"},
        {qvutils::dtoa(1e20), "1e+20"},
        {qvutils::dtoa(2e9), "2000000000"},
        {qvutils::dtoa(-2e9), "-2e+9"},
        {qvutils::dtoa(1e14), "1e+14"},
        {qvutils::dtoa(NAN), "nan"},
        {qvutils::dtoa(INFINITY), "inf"},
        {qvutils::dtoa(-INFINITY), "-inf"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
    // The smallest positive double is really about 4.9406e-324. The pattern leaves the further
    // digits open.
    EXPECT_THAT(qvutils::dtoa(5e-324), testing::MatchesRegex("4\\.9406[0-9]*e-324"));
}

TEST(Numbers, PowersDifferAtZeroAndWrapAround) {
    EXPECT_EQ(qvutils::result_Pow(3, 0), 1);
    // For an exponent of 0 this one returns the base, so the two functions cannot stand in for
    // each other.
    EXPECT_EQ(qvutils::pow_(3, 0), 3);
    // 2 to the power of 31 is 2147483648, one more than an int can hold, and wraps to the lowest
    // value.
    EXPECT_EQ(qvutils::pow_(2, 31), INT_MIN);
    EXPECT_EQ(qvutils::my_atoll("5000000000"), 5'000'000'000);
}

TEST(Text, SplitsWithAndWithoutEmptyPieces) {
    // Empty pieces are kept except after the last separator, so "a,b," has two pieces and "," has
    // a single empty one.
    const std::pair<const char*, Pieces> cases[] = {
        {"a,,b", {"a", "", "b"}}, {"a,b,", {"a", "b"}}, {",a", {"", "a"}}, {",", {""}}, {"", {}}};
    for (const auto& [text, pieces] : cases) {
        EXPECT_EQ(qvutils::str_split(text, ','), pieces) << text;
    }
    // This function drops every empty piece and treats each character of its second argument as a
    // separator.
    EXPECT_THAT(qvutils::split(";a,,b;c,", ",;"), ElementsAre("a", "b", "c"));
}

TEST(Text, ReplacingAlwaysEnds) {
    struct Case {
        std::string text, from, to, searchedAgain, searchedOnce;
    };
    // With "aaaa" the first function searches its own output again and shrinks it through "aaa"
    // and "aa" to "a", while the second moves past each replacement and stops at "aa". When the
    // replacement contains the searched text, as in "aba", searching again would never end, so
    // both must give "aabaa". An empty search text changes nothing.
    for (const Case& each :
         {Case{"x|y||", "|", "\n", "x\ny\n\n", "x\ny\n\n"}, Case{"aaaa", "aa", "a", "a", "aa"},
          Case{"aba", "a", "aa", "aabaa", "aabaa"}, Case{"ab", "", "x", "ab", "ab"}}) {
        std::string again = each.text, once = each.text;
        qvutils::ReplaceString(again, each.from, each.to);
        qvutils::findAndReplace(once, each.from, each.to);
        EXPECT_EQ(again, each.searchedAgain);
        EXPECT_EQ(once, each.searchedOnce);
    }
}

TEST(Text, OnlyAsciiLettersHaveCase) {
    // The bracket comes right after Z in ASCII and so tests the upper end of the range. The bytes
    // of the umlaut lie outside ASCII and must stay as they are.
    std::string text = "AbZ[-Ä";
    qvutils::xstrlor(text);
    EXPECT_EQ(text, "abz[-Ä");
    qvutils::xstrupr(text);
    EXPECT_EQ(text, "ABZ[-Ä");
    EXPECT_TRUE(qvutils::iequals("Hello", "hELLO"));
    EXPECT_FALSE(qvutils::iequals("abc", "abcd"));
    // The byte is widened with its sign, so 0xFF becomes -1 rather than 255.
    EXPECT_EQ(qvutils::StringToWString("\xff")[0], -1);
    EXPECT_EQ(qvutils::WStringToString(qvutils::StringToWString(text)), text);
}

TEST(Bytes, AreBigEndianAndUnsigned) {
    std::array<std::uint8_t, 4> bytes{};
    // Only the two low bytes of -2 are written, high byte first; the rest of the array stays 0.
    intToByte(-2, bytes.data(), 2);
    EXPECT_THAT(bytes, ElementsAre(0xFF, 0xFE, 0, 0));
    // Reading does not bring the sign back: 0xFFFE is 65534, not -2.
    EXPECT_EQ(bytesToInt(bytes.data(), 2), 65534u);
    EXPECT_EQ(bytesToInt(bytes.data(), 4), 0xFFFE0000u);
    EXPECT_EQ(intToBinary(5), std::string(29, '0') + "101");
    EXPECT_EQ(binaryToInt(intToBinary(-7)), -7);
}

TEST(BitCalc, WorksOnFieldsUpToTheWholeWord) {
    unsigned word = 0xFFFFFFFF;
    // Bits 4 to 7 change from 1111 to 0101, which turns the last two digits from FF into 5F. The
    // word then has two zero bits, and its low eight bits hold six ones.
    BitCalc::insertMiddleValue(&word, 4, 7, 5);
    EXPECT_EQ(word, 0xFFFFFF5Fu);
    EXPECT_EQ(BitCalc::getValuesCnt(&word, 32, 0), 2);
    EXPECT_EQ(BitCalc::getValuesCnt(&word, 8, 1), 6);
    EXPECT_EQ(BitCalc::getValuesCnt(&word, 8, 2), 0);
    // The field covers all 32 bits. Shifting a 32-bit word by 32 is undefined in C++, so a mask
    // for this width needs care.
    BitCalc::insertMiddleValue(&word, 0, 31, 0);
    BitCalc::setValue(&word, 2, 3);
    BitCalc::setValue(&word, 32, 1);
    BitCalc::addValue(&word, 1);
    EXPECT_EQ(word, 25u);
    // 25 is 11001 in binary, so bit 4 is set. Position 32 is past the last bit and reads as 0.
    EXPECT_EQ(BitCalc::getValue(&word, 4), 1);
    EXPECT_EQ(BitCalc::getValue(&word, 32), 0);
}

TEST(SavedFiles, SayWhetherTheyWereWritten) {
    const TempDir folder;
    files::setWritableFolder(folder.path());
    // The length is given because the text contains a zero byte, where it would otherwise end.
    const std::string bytes("a\0b", 3);
    EXPECT_TRUE(qvutils::saveFile("save", bytes));
    EXPECT_EQ(qvutils::loadFile("save"), bytes);
    EXPECT_TRUE(qvutils::saveFile("save", ""));
    // An empty file was written successfully, yet loading it looks the same as loading a missing
    // one.
    EXPECT_FALSE(qvutils::loadFile("save"));

    // A folder now stands where the file should go, so writing and loading must both fail.
    folder.write("taken/inside", "");
    EXPECT_FALSE(qvutils::saveFile("taken", bytes));
    EXPECT_FALSE(qvutils::loadFile("taken"));
    files::reset();
}

TEST(Uuid, FollowsFromTheClock) {
    using namespace std::chrono_literals;
    // Read from the third group back to the first, 1EE 833B 04C29680 is the time in steps of 100
    // ns since 15 October 1582, and the 1 before 1EE is the version. The microseconds count too:
    // 123456 of them add 1234560 steps.
    EXPECT_EQ(M_Create_UUID(WallTime(1700000000s + 123456us)), "04C29680-833B-11EE-AF2E-2F6F03048758");
}

}  // namespace
}  // namespace orvell::test
