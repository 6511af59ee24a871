// AppManager: the running clock, the daily login and the day change.
#include <algorithm>
#include <ctime>
#include <tuple>

#include "app/AppManager.h"

namespace orvell {
namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::int64_t kMsPerDay = 24 * 60 * kMsPerMinute;
constexpr std::int64_t kItemZeroPeriodMs = 45 * kMsPerMinute;
/// The end of the year 9999. A save can hold any number, and the calendar is not asked about later ones.
constexpr std::int64_t kLatestTimeMs = 253'402'300'799'999;

auto dateOf(const _timeData& time) {
    return std::tuple(time.year, time.month, time.day);
}

/// Read as if it were UTC, so that the clock's days change at the device's midnight.
std::int64_t localTimeMs() {
    constexpr int kTmBaseYear = 1900;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    _timeData time{.second = local.tm_sec,
                   .minute = local.tm_min,
                   .hour = local.tm_hour,
                   .day = local.tm_mday,
                   .month = local.tm_mon,
                   .year = local.tm_year + kTmBaseYear};
    return qvutils::_gettimems(&time);
}

}  // namespace

void AppManager::startClock() {
    setSvrTimeMs(localTimeMs() / kMsPerSecond);
}

void AppManager::tick(float seconds) {
    m_curTimeMs += static_cast<std::int64_t>(seconds * kMsPerSecond);
}

void AppManager::setSvrTimeMs(std::int64_t seconds) {
    m_curTimeMs = seconds * kMsPerSecond;
    refreshTime();
}

_timeData* AppManager::refreshTime() {
    return qvutils::gettime(&m_curTime, m_curTimeMs);
}

bool AppManager::checkLogIn() {
    _timeData last;
    qvutils::gettime(&last, std::clamp<std::int64_t>(getLoginTime(), 0, kLatestTimeMs));
    const _timeData now = getTime();

    if (checkLogOnTimeOldDay(&now, &last)) {
        // The clock was set back. The later login stays, so no day counts until the clock has passed it.
        m_saveInfoData->clearAttendanceBoard();
        m_saveData->setDayGetend(true);
        saveSaveData();
        saveSaveDataInfo();
        return false;
    }
    if (!checkLogOnTimeDiffDay(&now, &last)) return false;

    setLoginTime(m_curTimeMs);
    changeDay(&now);
    saveAndSync();
    if (now.day == 1 || now.month != last.month) {
        m_saveInfoData->clearAttendanceBoard();
        saveSaveDataInfo();
    }
    return true;
}

void AppManager::changeDay(const _timeData* today) {
    _timeData midnight{.day = today->day, .month = today->month, .year = today->year};
    const std::int64_t tomorrow = qvutils::_gettimems(&midnight) + kMsPerDay;
    if (static_cast<std::uint64_t>(m_saveData->getDayChangeTime()) >= static_cast<std::uint64_t>(tomorrow)) {
        return;
    }

    m_saveData->setDayChangeTime(tomorrow);
    m_saveData->setDayGetend(false);
    saveAndSync();
}

bool AppManager::checkItemZeroTime() {
    const auto now = static_cast<std::uint64_t>(qvutils::_gettimems(refreshTime()));
    return now > static_cast<std::uint64_t>(m_saveData->getItemZeroTime()) + kItemZeroPeriodMs;
}

bool AppManager::checkLogOnTimeOldDay(const _timeData* a, const _timeData* b) {
    return dateOf(*a) < dateOf(*b);
}

bool AppManager::checkLogOnTimeDiffDay(const _timeData* a, const _timeData* b) {
    return dateOf(*a) > dateOf(*b);
}

}  // namespace orvell
