/*
 * Edits and counts bits of a 32-bit word through masks built by lowestBits.
 */
#include "toolkit/util/BitCalc.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace orvell {
namespace {

constexpr int kWordBits = 32;

bool isBit(int bit) {
    return bit >= 0 && bit < kWordBits;
}

unsigned lowestBits(int count) {
    // The shift is done in 64 bits because a count of 32 is allowed; shifting a 32-bit value that
    // far is undefined.
    return static_cast<unsigned>((std::uint64_t{1} << count) - 1);
}

}  // namespace

void BitCalc::insertMiddleValue(unsigned* word, int firstBit, int lastBit, int value) {
    if (!isBit(firstBit)) return;
    // Bits 4 to 7 give 0xFF & ~0x0F = 0xF0. A last bit below the first gives an empty field, so
    // nothing is cleared.
    const unsigned field = lowestBits(std::clamp(lastBit, -1, kWordBits - 1) + 1) & ~lowestBits(firstBit);
    *word = (*word & ~field) | static_cast<unsigned>(value) << firstBit;
}

void BitCalc::setValue(unsigned* word, int bit, int value) {
    insertMiddleValue(word, bit, bit, value);
}

void BitCalc::addValue(unsigned* word, int value) {
    *word = *word << 1 | static_cast<unsigned>(value);
}

int BitCalc::getValue(const unsigned* word, int bit) {
    return isBit(bit) ? static_cast<int>(*word >> bit & 1) : 0;
}

int BitCalc::getValuesCnt(const unsigned* word, int count, int value) {
    if (value != 0 && value != 1) return 0;
    // Zeros are counted as the ones of the inverted word; the mask then drops the bits above the
    // range.
    return std::popcount((value == 1 ? *word : ~*word) & lowestBits(std::clamp(count, 0, kWordBits)));
}

}  // namespace orvell
