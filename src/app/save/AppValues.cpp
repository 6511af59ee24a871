/*
 * Keeps numbers as hundredths in a value store, under keys built from a prefix and two codes.
 * Whole amounts, floats and JSON values all end up in this form, so 2.5 is held as 250. The
 * setters limit whole values before scaling them, so that the product fits in 32 bits.
 */
#include "app/save/AppValues.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace orvell {
namespace {

constexpr int kHundredths = 100;

}  // namespace

// The division drops the decimal places toward zero: 250 gives 2 and -250 gives -2.
int AppValues::getAmount(AppDataCode code) const {
    return getHundredths(code) / kHundredths;
}

void AppValues::setAmount(AppDataCode code, std::int64_t amount) {
    // Limited before multiplying: the largest amount, 21474836, becomes 2147483600, which still
    // fits the 32-bit read in getHundredths.
    m_store.SetVarInt64(keyOf(code), std::clamp<std::int64_t>(amount, -kMaxAmount, kMaxAmount) * kHundredths);
}

float AppValues::getAppData(int main, int sub) const {
    return static_cast<float>(getExactValue({main, sub}));
}

void AppValues::setAppData(int main, int sub, float value) {
    // A large whole amount would lose units if it were multiplied as a float.
    if (std::isfinite(value) && value != std::trunc(value)) {
        m_store.SetVarInt32(keyOf({main, sub}), static_cast<int>(value * kHundredths));
    } else {
        setWholePart({main, sub}, value);
    }
}

double AppValues::getExactValue(AppDataCode code) const {
    return static_cast<double>(getHundredths(code)) / kHundredths;
}

void AppValues::setWholePart(AppDataCode code, double value) {
    setAmount(code,
              std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, -kMaxAmount, kMaxAmount)));
}

std::string AppValues::keyOf(AppDataCode code) const {
    return formatText("%s_MAINCD%dSUBCD%d", m_keyPrefix, code.main, code.sub);
}

int AppValues::getHundredths(AppDataCode code) const {
    return m_store.GetVarInt32(keyOf(code));
}

}  // namespace orvell
