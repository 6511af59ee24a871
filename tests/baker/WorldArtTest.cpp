// The rules of the rolling frames and of storyboards that a glance at the pictures would not catch.
#include <gmock/gmock.h>
#include <json/reader.h>

#include <sstream>

#include "baker/balls/RollingBall.h"
#include "baker/skeletons/Storyboard.h"
#include "baker/skeletons/Track.h"

namespace orvell::baker {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Json::Value parsed(const std::string& text) {
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

Json::Value compileParts(const std::string& parts) {
    return compileStoryboard(parsed(R"({"animations": {"a": {"duration": 1, "parts": )" + parts + "}}}"), {"dot"});
}

TEST(RollingBall, RollsTowardsTheBottomOfTheFrame) {
    constexpr int kSide = 100;
    Bitmap face = Bitmap::blank(kSide, kSide);
    for (int y = 45; y < 55; ++y) {
        for (int x = 45; x < 55; ++x) face.pixels[Bitmap::kBytesPerPixel * (y * kSide + x)] = 255;
    }
    constexpr int kMiddle = kBallDiameter / 2;
    EXPECT_GT(drawRollingBall(face, 0).at(kMiddle, kMiddle).r, 200);

    // An eighth of a turn carries the spot sin 45° of the radius down.
    const Bitmap rolled = drawRollingBall(face, kRollingFrames / 8);
    EXPECT_GT(rolled.at(kMiddle, kMiddle + 19).r, 200);
    EXPECT_EQ(rolled.at(kMiddle, kMiddle - 19).r, 0);
}

TEST(Track, ARepeatedTrackThatStartsLateLoopsWithoutAJump) {
    const Track track = repeated(readTrack(parsed("[[0, 0], [0.5, 100]]"), 0), 0.125f, 0.5f, 1);

    EXPECT_TRUE(std::ranges::is_sorted(track, {}, &Key::time));
    EXPECT_EQ(track.front().time, 0);
    EXPECT_EQ(track.back().time, 1);
    EXPECT_NEAR(track.front().value.x, 75, 0.5);
    EXPECT_NEAR(track.back().value.x, track.front().value.x, 0.01);
}

TEST(Storyboard, AnimationsShareSlotsAndKeepTheirOwnDrawingOrder) {
    const Json::Value skeleton = compileStoryboard(parsed(R"({"animations": {
        "a": {"duration": 1, "parts": [{"picture": "dot"}, {"picture": "dot", "blend": "additive"}]},
        "b": {"duration": 1, "parts": [{"picture": "dot", "blend": "additive"}, {"picture": "dot"}]}}})"),
                                                   {"dot"});

    ASSERT_EQ(skeleton["slots"].size(), 3u);
    EXPECT_EQ(skeleton["slots"][1]["blend"], "additive");
    EXPECT_EQ(skeleton["slots"][2]["blend"], "normal");
    EXPECT_THAT(skeleton["animations"]["b"]["slots"].getMemberNames(), testing::ElementsAre("part1", "part2"));
}

TEST(Storyboard, SaysWhatIsWrongWithABrokenPart) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"picture": "blot"}])", R"(in "a": there is no picture "blot")"},
        {R"([{"picture": "dot", "like": "spin"}])", R"("spin" is missing)"},
        {R"([{"picture": "dot", "alpha": [[1, 0], [0, 1]]}])", "out of order"},
        {R"([{"picture": "dot", "alpha": [[1]]}])", "a key needs"},
        {R"([{"picture": "dot", "alpha": [[0, 0, "bounce"]]}])", R"(no curve "bounce")"},
        {R"([{"picture": "dot", "every": 0}])", R"("every")"},
        {R"([{"picture": "dot", "tint": "red"}])", "rrggbb"},
        {R"([{"picture": "dot", "blend": "screen"}])", "blend"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { compileParts(broken.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(broken.second)));
    }
}

}  // namespace
}  // namespace orvell::baker
