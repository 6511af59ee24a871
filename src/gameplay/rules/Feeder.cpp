/*
 * Draws the colour and armour of one ball after another, so that colours come in runs and armour
 * at intervals. A draw with kNoColor starts the three stretches and gives a ball without armour;
 * later draws advance them. When both armours fall due at once, crystal wins and the shell's gap
 * restarts as well.
 */
#include "gameplay/rules/Feeder.h"

#include "toolkit/util/Random.h"

namespace orvell {
namespace {

// Unless both ends are equal, most itself is not drawn: 3 to 6 gives 3, 4 or 5.
int drawFrom(DrawRange range) {
    return range.least == range.most ? range.least : range.least + randomBelow(range.most - range.least);
}

int drawColorOtherThan(int color, int colorCount) {
    // With a single colour the loop below would not end.
    if (colorCount == 1) return 0;
    int drawn = color;
    while (drawn == color) {
        drawn = randomBelow(colorCount);
    }
    return drawn;
}

}  // namespace

int randomBelow(int count) {
    return static_cast<int>(qvutils::rand() % static_cast<std::uint32_t>(count));
}

void Feeder::Stretch::start(DrawRange range) {
    m_length = range.isInUse() ? drawFrom(range) : 0;
    m_count = 1;
}

// A run of length 3 counts from 1, so two calls return false and the third changes the colour.
// Restarted at 0, a gap of 3 lets three balls pass first.
bool Feeder::Stretch::advance(DrawRange range, int restartAt) {
    if (m_count != m_length) {
        ++m_count;
        return false;
    }
    m_length = drawFrom(range);
    m_count = restartAt;
    return true;
}

Feeder::Draw Feeder::draw(const StageValues& stage, int prevColor) {
    if (prevColor != kNoColor) return {nextColor(stage, prevColor), nextArmor(stage)};

    const int color = randomBelow(stage.m_colorCount);
    m_run.start(stage.m_runRange);
    m_shellGap.start(stage.m_shellRange);
    m_crystalGap.start(stage.m_crystalRange);
    return {color, BALL_ARMOR_NONE};
}

int Feeder::nextColor(const StageValues& stage, int prevColor) {
    if (!m_run.isInUse()) return BALL_COLOR_BLUE;
    // The ball that changes the colour is the first of its run.
    return m_run.advance(stage.m_runRange, 1) ? drawColorOtherThan(prevColor, stage.m_colorCount) : prevColor;
}

BALL_ARMOR_ST Feeder::nextArmor(const StageValues& stage) {
    // An armoured ball is no part of the gap after it. Both gaps advance, whichever armour wins.
    const bool shell = m_shellGap.isInUse() && m_shellGap.advance(stage.m_shellRange, 0);
    const bool crystal = m_crystalGap.isInUse() && m_crystalGap.advance(stage.m_crystalRange, 0);
    if (crystal) return BALL_ARMOR_CRYSTAL;
    return shell ? BALL_ARMOR_SHELL : BALL_ARMOR_NONE;
}

}  // namespace orvell
