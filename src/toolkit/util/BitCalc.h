// A 32-bit word as a set of bits and bit fields. Bit 0 is the least significant; bits outside the word do not
// exist.
#pragma once

namespace orvell {

class BitCalc {
public:
    /// Clears the field and ORs `value` in at its first bit, without cutting it to the field's width.
    static void insertMiddleValue(unsigned* word, int firstBit, int lastBit, int value);
    /// The same for a field of one bit.
    static void setValue(unsigned* word, int bit, int value);
    /// Shifts the word left by one and ORs `value` in.
    static void addValue(unsigned* word, int value);
    static int getValue(const unsigned* word, int bit);
    /// How many of the lowest `count` bits equal `value`.
    static int getValuesCnt(const unsigned* word, int count, int value);
    /// The two have a set bit in common.
    static bool isContainKind(int kinds, int kind) { return (kinds & kind) != 0; }
};

}  // namespace orvell
