// App values: the numbers that the save and the profile keep under a main and a sub code.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "toolkit/crypto/UVarEncrypt.h"

namespace orvell {

struct AppDataCode {
    int main = 0;
    int sub = 0;
};

// --- In the save

constexpr AppDataCode kRubies{0, 1};
constexpr AppDataCode kFireBallStock{0, 3};
constexpr AppDataCode kSameColorStock{0, 4};
/// Each full 100 becomes one game reward.
constexpr AppDataCode kRewardPoints{1, 1};
constexpr AppDataCode kNextRewardSlot{1, 2};
constexpr AppDataCode kTutorialBonusGiven{1, 3};
constexpr AppDataCode kStageClears{2, 0};

// --- In the profile

constexpr AppDataCode kSaveIdCount{0, 0};
constexpr AppDataCode kCurrentSaveSlot{0, 1};
constexpr AppDataCode kLoginDays{1, 0};

/// The days of the attendance board.
constexpr int kAttendanceDays = 28;
constexpr AppDataCode attendanceMark(int day) {
    return {2, day};
}
constexpr AppDataCode secondAttendanceMark(int day) {
    return {3, day};
}

/// What the two records share: a value store, with app values kept in it as 32-bit hundredths.
class AppValues {
public:
    /// The largest whole amount. Anything beyond it, either way, is stored as the limit.
    static constexpr int kMaxAmount = std::numeric_limits<std::int32_t>::max() / 100;

    AppValues(const AppValues&) = delete;
    AppValues& operator=(const AppValues&) = delete;

    /// Whole amounts, exactly: `save.addAmount(kRubies, -price)`.
    int getAmount(AppDataCode code) const;
    void setAmount(AppDataCode code, std::int64_t amount);
    void addAmount(AppDataCode code, int change) { setAmount(code, std::int64_t{getAmount(code)} + change); }

    /// The same values with their two decimal places.
    float getAppData(int main, int sub) const;
    void setAppData(int main, int sub, float value);
    /// Without a float's rounding, as the JSON texts carry it.
    double getExactValue(AppDataCode code) const;

    const UVarEncrypt& store() const { return m_store; }

protected:
    /// `keyPrefix` begins the keys of the app values.
    explicit AppValues(const char* keyPrefix) : m_keyPrefix(keyPrefix) {}
    ~AppValues() = default;

    /// From the JSON texts, which are read in whole units.
    void setWholePart(AppDataCode code, double value);

    UVarEncrypt m_store;

private:
    std::string keyOf(AppDataCode code) const;
    int getHundredths(AppDataCode code) const;

    const char* m_keyPrefix;
};

}  // namespace orvell
