// Epoch milliseconds to calendar fields and back. It knows no time zones: every time is UTC.
#pragma once

#include <cstdint>

namespace orvell {

struct _timeData {
    int milliseconds = 0;
    int second = 0;
    int minute = 0;
    int hour = 0;
    /// Of the month, from 1.
    int day = 0;
    /// From 0.
    int month = 0;
    /// In full, such as 2024.
    int year = 0;

    bool operator==(const _timeData&) const = default;
};

namespace qvutils {

bool IsLeapYear(int year);

/// Both fill `out` and hand it back.
_timeData* gettime(_timeData* out, std::int64_t epochMs);
_timeData* _gmtime_r(const std::int64_t* epochMs, _timeData* out);
/// Splits a duration: `day` counts whole days from 0, and month and year are 0.
void gettime2(_timeData* out, std::int64_t ms);
/// Carries fields that are out of range, in place (32 January becomes 1 February), and gives the epoch
/// milliseconds; -1 for a negative year. The milliseconds field is added as it is.
std::int64_t _gettimems(_timeData* record);

}  // namespace qvutils
}  // namespace orvell
