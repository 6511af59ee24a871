// The rules of the rolling frames, storyboards and backgrounds that a glance at the pictures would not catch.
#include <gmock/gmock.h>
#include <json/reader.h>

#include <sstream>

#include "baker/balls/RollingBall.h"
#include "baker/core/Steps.h"
#include "baker/skeletons/Storyboard.h"
#include "baker/skeletons/Timeline.h"
#include "support/TempDir.h"

namespace orvell::baker {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Extraction from the stream throws on malformed JSON, so a slip in a test's own text ends that
// test instead of passing on an empty value.
Json::Value parsed(const std::string& text) {
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

// The argument is pasted right after "parts": and the three closing braces end the animation, the
// list of animations and the document. A case may therefore close its array early and add further
// members to animation "a", as the "loop" case below does. The only picture on offer is "dot".
Json::Value compileParts(const std::string& parts) {
    return compileStoryboard(parsed(R"({"animations": {"a": {"duration": 1, "parts": )" + parts + "}}}"),
                             {"dot"});
}

TEST(RollingBall, RollsTowardsTheBottomOfTheFrame) {
    constexpr int kSide = 100;
    Bitmap face = Bitmap::blank(kSide, kSide);
    // A red spot of 10 by 10 pixels in the middle of the face. The other channels stay as they
    // were, so the checks read red alone.
    for (int y = 45; y < 55; ++y) {
        for (int x = 45; x < 55; ++x) {
            face.pixels[Bitmap::kBytesPerPixel * (y * kSide + x)] = 255;
        }
    }
    constexpr int kMiddle = kBallDiameter / 2;
    EXPECT_GT(drawRollingBall(face, 0).at(kMiddle, kMiddle).r, 200);

    // An eighth of a turn carries the spot sin 45° of the radius down.
    const Bitmap rolled = drawRollingBall(face, kRollingFrames / 8);
    EXPECT_GT(rolled.at(kMiddle, kMiddle + 19).r, 200);
    // The mirrored point above the middle must be bare, which a ball rolling the wrong way would
    // fail.
    EXPECT_EQ(rolled.at(kMiddle, kMiddle - 19).r, 0);
}

TEST(Timeline, ARepeatedOneThatStartsLateLoopsWithoutAJump) {
    // A ramp from 0 to 100 over half a second starts at 0.125 and repeats every 0.5 in an
    // animation of 1 second. Time 0 then lies 0.375 into an earlier round, which gives 0.375 / 0.5
    // × 100 = 75. Time 1 is two whole rounds later and gives 75 again, so the loop closes without
    // a jump.
    const Timeline timeline = repeated(readTimeline(parsed("[[0, 0], [0.5, 100]]"), 0), 0.125f, 0.5f, 1);

    // Equal neighbours count as sorted, so two keys may share a time where one round ends and the
    // next begins.
    EXPECT_TRUE(std::ranges::is_sorted(timeline, {}, &Key::time));
    EXPECT_EQ(timeline.front().time, 0);
    EXPECT_EQ(timeline.back().time, 1);
    EXPECT_NEAR(timeline.front().value.x, 75, 0.5);
    EXPECT_NEAR(timeline.back().value.x, timeline.front().value.x, 0.01);
}

TEST(Storyboard, AnimationsShareSlotsAndKeepTheirOwnDrawingOrder) {
    const Json::Value skeleton = compileStoryboard(parsed(R"({"animations": {
        "a": {"duration": 1, "parts": [{"picture": "dot"}, {"picture": "dot", "blend": "additive"}]},
        "b": {"duration": 1, "parts": [{"picture": "dot", "blend": "additive"}, {"picture": "dot"}]}}})"),
                                                   {"dot"});

    // Animation "a" needs a normal slot with an additive one above it. "b" can reuse the additive
    // slot, but its normal part must be drawn after that one, so slot 0 is no use and a third slot
    // is added.
    ASSERT_EQ(skeleton["slots"].size(), 3u);
    EXPECT_EQ(skeleton["slots"][1]["blend"], "additive");
    EXPECT_EQ(skeleton["slots"][2]["blend"], "normal");
    EXPECT_THAT(skeleton["animations"]["b"]["slots"].getMemberNames(),
                testing::ElementsAre("part1", "part2"));
}

TEST(Storyboard, SaysWhatIsWrongWithABrokenPart) {
    // Each pair holds the text for compileParts and a piece of the message it must lead to.
    // Unknown members are errors too, so a misspelt name is reported and not passed over.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"picture": "blot"}])", R"(a: there is no picture "blot")"},
        {R"([{"picture": "dot", "like": "spin"}])", R"("spin" is no motion)"},
        {R"([{"picture": "dot", "alpha": [[1, 0], [0, 1]]}])", "out of order"},
        {R"([{"picture": "dot", "alpha": [[1]]}])", "a key needs"},
        {R"([{"picture": "dot", "alpha": [[0, 0, "bounce"]]}])", R"(no curve "bounce")"},
        {R"([{"picture": "dot", "every": 0}])", R"("every")"},
        {R"([{"picture": "dot", "tint": "red"}])", "rrggbb"},
        {R"([{"picture": "dot", "blend": "screen"}])", "blend"},
        {R"([{"picture": "dot", "aplha": [[0, 1]]}])", R"("aplha" is misspelt)"},
        {R"([{"picture": "dot", "from": "soon"}])", R"("from" must be a number)"},
        {R"([], "loop": true)", R"(a: "loop" is misspelt)"},
    };
    for (const auto& broken : cases) {
        // The matcher makes the call itself, so the call is wrapped in a lambda and its exception
        // is caught there.
        EXPECT_THAT([&] { compileParts(broken.first); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(broken.second)));
    }
}

TEST(Scenery, NamesTheRecipeOfABrokenLayer) {
    // These are the insides of one layer, to which the loop adds the braces. Layers are counted
    // from 1 in the messages.
    const std::pair<std::string, const char*> cases[] = {
        {R"("paint": "light", "colors": "#808080", "daple": 1)", R"(layer 1: "daple" is misspelt)"},
        {R"("paint": "props", "props": "rokc", "count": 1)", R"(id "rokc")"},
        {R"("paint": "props", "props": "rock", "count": 1, "colors": "#80808")", "no #rrggbb colour"},
    };
    const test::TempDir folder;
    // The one shape on offer is "rock", so "rokc" finds nothing while the third case gets past the
    // name and fails on its five-digit colour.
    folder.write("in/world/scenery/canvas.xml",
                 R"(<catalogue><picture name="a" width="9" height="9"><g id="rock"/></picture></catalogue>)");
    for (const auto& [layer, problem] : cases) {
        folder.write("in/world/scenery/yard.json", R"({"picture": "a.webp", "layers": [{)" + layer + "}]}");
        Job job("scenery", {folder.pathOf("in"), folder.pathOf("out"), folder.pathOf("work")});
        // The message must name the recipe file as well as the problem.
        EXPECT_THAT([&] { Step::all().at("scenery").run(job); },
                    ThrowsMessage<BakeError>(AllOf(HasSubstr("yard.json"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace orvell::baker
