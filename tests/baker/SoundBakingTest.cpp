// The synthesiser, from written notes to samples.
#include <gmock/gmock.h>

#include "baker/core/Steps.h"
#include "baker/sound/Notation.h"
#include "baker/sound/Recording.h"
#include "support/TempDir.h"

namespace orvell::baker {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Follows sound from written notes to a finished file in three stages. The first test reads a line
// of notation into timed notes, the second folds a recording into a loop, and the third runs the
// whole sound step on faulty scores, expecting a message that names the score and no sound file.
TEST(NotationTest, ReadsChordsRestsSlidesStrengthsAndPhrases) {
    Json::Value phrases;
    phrases["fall"] = "p A5>A4:2";
    const Line line = readLine("A4 -:.5 C#4+Bb3:.5 @fall | C0", phrases);

    // The fields are start, length, pitch, slide and strength. The rest moves the chord to beat
    // 1.5, and the phrase fills beats 2 to 4, sliding 12 semitones down from 81. Its p still
    // halves the strength of C0 after the phrase, but its length of 2 does not carry over. The bar
    // line takes no time.
    EXPECT_THAT(line.notes, ElementsAre(FieldsAre(0, 1, 69, 0, 1), FieldsAre(1.5, 0.5, 61, 0, 1),
                                        FieldsAre(1.5, 0.5, 58, 0, 1), FieldsAre(2, 2, 81, -12, 0.5),
                                        FieldsAre(4, 1, 12, 0, 0.5)));
    EXPECT_EQ(line.beats, 5);
}

TEST(RecordingTest, ALoopHearsItsOwnTailOverItsBeginning) {
    Recording sound = {{1, 0}, {2, 0}, {10, 0}, {20, 0}, {100, 0}};
    foldIntoLoop(sound, 2);
    // Samples two apart land on each other, however long the tail: 1 + 10 + 100 = 111 and 2 + 20 =
    // 22.
    EXPECT_EQ(sound, (Recording{{111, 0}, {22, 0}}));
}

TEST(SoundBakingTest, BrokenScoresAreNamedAndNotWritten) {
    const struct {
        std::string voice;
        const char* problem;
        // Rows that leave this out use -20; the last one sets -2 to provoke clipping.
        std::string loudness = "-20";
    } cases[] = {
        {R"("instrument": "tuba", "notes": "A4")", "tuba: there is no such instrument"},
        {R"("instrument": "bell", "notes": "H4")", "\"H4\" is no note"},
        {R"("instrument": "bell", "notes": "A4+")", "is no note"},
        {R"("instrument": "bell", "notes": "A4:0")", "is no length"},
        {R"("instrument": "bell", "notes": "A4:4 | A4:3 |")", "falls inside bar 2"},
        {R"("instrument": "bell", "notes": "@chorus")", "\"chorus\" is no phrase"},
        {R"("instrument": "bell", "notes": "@round")", "contains itself"},
        {R"("instrument": "bell", "notes": "A4", "gian": -3)", "\"gian\" is misspelt"},
        {R"("instrument": "bell", "notes": "-")", "is silent"},
        {R"("instrument": "bell", "notes": "A4")", "would clip", "-2"},
    };
    const test::TempDir folder;
    folder.write("in/sound/instruments.json", R"({"bell": {"attack": 0.01, "modes": [[1, 1, 0.2]]}})");
    for (const auto& broken : cases) {
        // The phrase round contains itself in every score, but must be reported only where the
        // notes play it, as the other rows expect their own messages.
        folder.write("in/sound/effects.json",
                     R"({"DING": {"tempo": 600, "phrases": {"round": "A4 @round"}, "loudness": )" +
                         broken.loudness + R"(, "voices": [{)" + broken.voice + "}]}}");
        Job job("sound", {folder.pathOf("in"), folder.pathOf("out"), folder.pathOf("work")});
        EXPECT_THAT(
            [&] { Step::all().at("sound").run(job); },
            ThrowsMessage<BakeError>(AllOf(HasSubstr("effects.json: DING"), HasSubstr(broken.problem))));
        EXPECT_FALSE(folder.has("out/mfx/ding.wav")) << broken.problem;
    }
}

}  // namespace
}  // namespace orvell::baker
