/*
 * Converts between epoch milliseconds and calendar fields by way of a count of days since the
 * epoch. One way, the time is split into days and a time of day, which setDate and setTimeOfDay
 * turn into fields. The other way, _gettimems carries surplus hours into days and surplus months
 * into years, counts the days, and writes the tidied fields back through the same two helpers.
 */
#include "toolkit/util/Calendar.h"

#include <array>

namespace orvell::qvutils {
namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;
constexpr int kMonthsPerYear = 12;
constexpr int kEpochYear = 1970;
/// The milliseconds of later years would not fit in 64 bits.
constexpr int kLastYear = 200'000'000;

/// Rounds down, so that times before the epoch borrow from the larger unit.
std::int64_t floorDivide(std::int64_t value, std::int64_t unit) {
    return value / unit - (value % unit < 0 ? 1 : 0);
}

// The partner of floorDivide, from 0 to unit - 1: one millisecond before the epoch is day -1 with
// a remainder of 86,399,999.
std::int64_t floorRemainder(std::int64_t value, std::int64_t unit) {
    return (value % unit + unit) % unit;
}

std::int64_t leapYearsUpTo(std::int64_t year) {
    return floorDivide(year, 4) - floorDivide(year, 100) + floorDivide(year, 400);
}

bool isLeap(std::int64_t year) {
    // The count grows only in a leap year: 2000 adds 1 - 1 + 1 = 1, while 1900 adds 1 - 1 = 0.
    return leapYearsUpTo(year) != leapYearsUpTo(year - 1);
}

int monthLength(std::int64_t year, int month) {
    constexpr std::array kLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    constexpr int kFebruary = 1;
    return kLengths[month] + (month == kFebruary && isLeap(year) ? 1 : 0);
}

/// Days from the epoch to the first of a month.
std::int64_t daysBefore(std::int64_t year, int month = 0) {
    // Each leap year from 1970 up to the year before adds a day, so 1973 gives 3 * 365 + 1 = 1096.
    // Years before 1970 come out negative.
    std::int64_t days = 365 * (year - kEpochYear) + leapYearsUpTo(year - 1) - leapYearsUpTo(kEpochYear - 1);
    for (int earlier = 0; earlier < month; ++earlier) {
        days += monthLength(year, earlier);
    }
    return days;
}

void setDate(_timeData& record, std::int64_t epochDays) {
    // By the mean length of a year, which errs by less than one; the loop makes up for it.
    constexpr std::int64_t kDaysIn400Years = 146097;
    // The estimate starts a year high so that the loop only has to step down. Day 364 gives 1971,
    // which begins on day 365, so the loop settles on 1970.
    std::int64_t year = kEpochYear + floorDivide(epochDays * 400, kDaysIn400Years) + 1;
    while (daysBefore(year) > epochDays) {
        --year;
    }
    int day = static_cast<int>(epochDays - daysBefore(year));
    int month = 0;
    // Here `day` counts from 0. Day 59 of 1970 loses 31 and then 28, leaving 0 in month 2, which
    // is 1 March.
    for (; day >= monthLength(year, month); ++month) {
        day -= monthLength(year, month);
    }
    record.year = static_cast<int>(year);
    record.month = month;
    record.day = day + 1;
}

// Expects less than one day, or the hour passes 23. 3,723,000 gives 1:02:03.
void setTimeOfDay(_timeData& record, std::int64_t ms) {
    record.hour = static_cast<int>(ms / kMsPerHour);
    record.minute = static_cast<int>(ms % kMsPerHour / kMsPerMinute);
    record.second = static_cast<int>(ms % kMsPerMinute / kMsPerSecond);
}

}  // namespace

bool IsLeapYear(int year) {
    return isLeap(year);
}

_timeData* gettime(_timeData* out, std::int64_t epochMs) {
    setDate(*out, floorDivide(epochMs, kMsPerDay));
    setTimeOfDay(*out, floorRemainder(epochMs, kMsPerDay));
    out->milliseconds = static_cast<int>(floorRemainder(epochMs, kMsPerSecond));
    return out;
}

_timeData* _gmtime_r(const std::int64_t* epochMs, _timeData* out) {
    return gettime(out, *epochMs);
}

// Division here truncates, so a negative duration gives negative fields instead of borrowing:
// -1500 becomes second -1 and milliseconds -500.
void gettime2(_timeData* out, std::int64_t ms) {
    *out = {.milliseconds = static_cast<int>(ms % kMsPerSecond), .day = static_cast<int>(ms / kMsPerDay)};
    setTimeOfDay(*out, ms % kMsPerDay);
}

std::int64_t _gettimems(_timeData* record) {
    const std::int64_t clock =
        record->hour * kMsPerHour + record->minute * kMsPerMinute + record->second * kMsPerSecond;
    const std::int64_t timeOfDay = floorRemainder(clock, kMsPerDay);
    // Months are carried before days are counted, as a month's start depends on the final year:
    // month 12 of 2023 becomes month 0 of 2024.
    const std::int64_t year = record->year + floorDivide(record->month, kMonthsPerYear);
    const auto month = static_cast<int>(floorRemainder(record->month, kMonthsPerYear));
    const std::int64_t days = daysBefore(year, month) + record->day - 1 + floorDivide(clock, kMsPerDay);

    // From here on the record is overwritten, so its old date and time must have been read by now.
    // This happens even when the result is -1.
    setDate(*record, days);
    setTimeOfDay(*record, timeOfDay);
    if (days < daysBefore(0) || days >= daysBefore(kLastYear)) return -1;
    return days * kMsPerDay + timeOfDay + record->milliseconds;
}

}  // namespace orvell::qvutils
