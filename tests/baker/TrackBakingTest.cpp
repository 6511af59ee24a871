// Routes, the rules that a track must keep, and whether bridges and tunnels really cover the balls.
#include <gmock/gmock.h>

#include "baker/tracks/Plane.h"
#include "baker/tracks/Refusals.h"
#include "baker/tracks/Route.h"
#include "baker/tracks/TrackPictures.h"
#include "gameplay/rules/Ball.h"

namespace orvell::baker {
namespace {

using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;

// Builds tracks from short shape descriptions and checks them at three levels: the route that the
// samples follow, the rules that refuse an unfit track, and the pixels of the pictures drawn for
// it. setsOf() and setOf() wrap a description in the XML that the reader expects, and opacityAt()
// looks up board positions in a picture. The last test leaves the small examples and goes through
// every cover in the game's own shapes.
std::vector<TrackSet> setsOf(const std::string& shapes) {
    return readTrackSets(XmlSource("shapes.xml", "<shapes>\n" + shapes + "</shapes>"));
}

// `more` follows the first track inside the shape and can hold a second track or tunnels. The
// result is the shape itself, without variants.
TrackSet setOf(const std::string& launcher, const std::string& route, const std::string& more = "") {
    return setsOf("<shape name='a' launcher='" + launcher + "'><track>" + route + "</track>" + more +
                  "</shape>")
        .at(0);
}

// The arch climbs at x = 90, turns right around (360, 740) with radius 270 and comes down at x =
// 630. The loop turns left instead, so its two ends cross below the circle.
const char* const kArch = "90 200, right 360 740 270, 630 200";
const char* const kLoop = "70 170, left 360 735 280, 650 170";

int opacityAt(const Bitmap& picture, const Rect& area, Vec2 point) {
    // Board y grows upwards and picture rows grow downwards, so rows count from the top of the
    // area: with maxY 100, y = 99.5 is in row 0. Rounding down matters left of the area, where
    // -0.5 has to become -1 and not column 0. Points outside the picture count as clear.
    const int column = static_cast<int>(std::floor(point.x - area.x));
    const int row = static_cast<int>(std::floor(area.maxY() - point.y));
    const bool isInside = column >= 0 && column < picture.width && row >= 0 && row < picture.height;
    return isInside ? picture.at(column, row).a : 0;
}

TEST(Route, TheGamesSamplesFollowTheWrittenLineWithoutGaps) {
    const Track track = makeTrack(controlPointsOf(kArch, 0));
    for (int sample = 0; sample < track.length(); ++sample) {
        const Vec2 point = track.at(sample);
        // On the straight legs, below y = 740, the reference point moves along with the sample, so
        // the distance is the one to the middle line x = 360. Above that it is the distance to the
        // centre of the arc. Both must be 270.
        ASSERT_NEAR(point.distanceTo({360, std::min(point.y, 740.0f)}), 270, 1.5) << sample;
        // Sample 0 is compared with sample -1, so a position just before the start has to lie
        // close to it as well.
        ASSERT_LT(point.distanceTo(track.at(sample - 1)), 2) << sample;
    }
    EXPECT_LT(track.at(0).distanceTo({90, 200}), 1.5);
    EXPECT_LT(track.at(track.length()).distanceTo({630, 200}), 1.5);
}

TEST(Shapes, ABrokenOneIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<shape launcher='1 1'><track>90 200, up 3, 90 900</track></shape>", "not a corner"},
        {"<shape launcher='1 1'><track>left 90 200 50, 90 900</track></shape>", "starts at one point"},
        {"<shape launcher='1 1'><track>90 200, left 100 200 50, 90 900</track></shape>", "no straight leads"},
        {"<shape launcher='1 1'><track>90 200, 90 250</track></shape>", "too short"},
        {"<shape launcher='1'><track>90 200, 90 900</track></shape>", "is not x and y"},
        {"<shape launcher='1 1' also='bent'><track>90 200, 90 900</track></shape>", "no such variant"},
        {"<shape launcher='1 1'><track rond='9'>90 200, 90 900</track></shape>", "no attribute rond"},
        {"<shape launcher='1 1'><track>90 200, 90 900</track><tunel/></shape>", "<tunel>"},
        {"<shape launcher='1 1'/>", "one track or two"},
    };
    for (const auto& [shape, problem] : cases) {
        EXPECT_THAT([&] { setsOf(shape); },
                    ThrowsMessage<BakeError>(AllOf(HasSubstr("shapes.xml:2"), HasSubstr(problem))));
    }
}

TEST(Shapes, AVariantTakesItsLauncherAndTunnelsAlong) {
    const std::vector<TrackSet> sets = setsOf(
        "<shape name='a' launcher='left' also='turned'><track>600 200, 600 900</track>"
        "<tunnel at='600 400' length='100'/></shape>");
    const TrackSet& turned = sets.at(1);
    EXPECT_EQ(turned.launcher.edge, EDGE_RIGHT);
    // Half a turn maps (x, y) to (720 - x, 1180 - y): (600, 200) becomes (120, 980), and the
    // tunnel at (600, 400) moves to (120, 780).
    EXPECT_EQ(turned.tracks[0].controlPoints.front(), (GridPoint{120, 980}));
    EXPECT_LT(turned.covers.at(0).area.center().distanceTo({120, 780}), 2);
    // The turned tunnel needs a picture of its own.
    EXPECT_NE(turned.covers[0].crossing.m_image, sets[0].covers.at(0).crossing.m_image);
}

TEST(Refusals, NameWhatIsWrong) {
    struct Case {
        const char* launcher;
        const char* route;
        const char* more;
        const char* problem;
    };
    // Where a row uses kArch or kLoop, the fault lies in the launcher or the tunnels, as both
    // routes pass at the end of this test. With launcher places at (360, 560) and (530, 300), the
    // second alone is too close, 100 from the right leg at x = 630.
    const Case cases[] = {
        {"360 560", "200 200, 10 600, 200 900", "", "leaves the board"},
        {"360 560", "44 200, 44 900", "", "leaves the board"},  // only its gates do
        {"360 560", "100 200, 100 1070", "", "top bar"},
        {"360 560", "100 1035, 660 1035", "", "mini-map"},
        {"360 560", "100 120, 100 900", "", "item buttons"},
        {"360 560", "100 200, right 130 900 30, 300 860, 600 900", "", "bends too tightly"},
        {"200 560", kArch, "", "under the launcher at"},
        {"360 560, 530 300", kArch, "", "under the launcher at"},
        {"bottom", kArch, "", "launcher's rail"},
        {"360 560", "100 200, 100 900", "<track>400 200, 110 550, 400 900</track>", "another lane"},
        {"500 560", "100 200, 200 900", "<track>200 200, 100 900</track>",
         "another lane"},  // a shallow crossing
        {"360 560", "100 200, 100 900", "<track>188 200, 188 900</track>", "another lane"},  // gate to gate
        {"360 250", "60 1010, right 570 920 90, left 150 740 90, right 570 560 90, 75 470, 75 170", "",
         "reach only"},
        {"360 740", kLoop, "<tunnel at='270 440' length='100'/>", "over and under too soon"},
        {"360 560", kArch,
         "<tunnel at='90 400' length='60'/><tunnel at='90 600' length='60'/><tunnel at='360 1010' "
         "length='60'/>"
         "<tunnel at='630 600' length='60'/><tunnel at='630 400' length='60'/>",
         "more than 4"},
    };
    for (const Case& one : cases) {
        EXPECT_THAT(findRefusal(setOf(one.launcher, one.route, one.more)), Optional(HasSubstr(one.problem)))
            << one.route;
    }
    EXPECT_EQ(findRefusal(setOf("360 560", kArch)), std::nullopt);
    EXPECT_EQ(findRefusal(setOf("360 740", kLoop)), std::nullopt);
}

TEST(Refusals, ASegmentWithoutSamplesFailsTheBake) {
    TrackSet set = setOf("360 560", kArch);
    // Control points set by hand skip the route reader, while the set keeps its name and source
    // line for the message. The reported place, (100, 350), is the middle between the second and
    // the third point.
    set.tracks[0] = makeTrack({{100, 200}, {100, 300}, {100, 400}, {100, 500}, {100, 800}});
    EXPECT_THAT(
        [&] { requireFitToPlay({set}); },
        ThrowsMessage<BakeError>(HasSubstr("shapes.xml:2: a has a segment without samples at (100, 350)")));
}

TEST(TrackPicture, LiesUnderEveryBallAndLeavesTheRestClear) {
    const TrackSet set = setOf("360 740", kLoop);
    const Bitmap picture = drawTracks(set);
    const Rect board = Rect::ofSize({kBoardWidth, kBoardHeight});
    const Track& track = set.tracks[0];
    // The stretches up to the gates at both ends are left out. In between, the picture must be
    // opaque at both rims of a ball, also where the loop crosses itself.
    for (int sample = kGateSample; sample < track.length() - kGateSample; ++sample) {
        const Vec2 side = leftOf(track.wayAt(sample)) * kBallRadius;
        ASSERT_EQ(opacityAt(picture, board, track.at(sample) + side), 255) << sample;
        ASSERT_EQ(opacityAt(picture, board, track.at(sample) - side), 255) << sample;
    }
    // One point is the centre of the loop, the other lies between its two ends below the crossing.
    EXPECT_EQ(opacityAt(picture, board, {360, 740}), 0);
    EXPECT_EQ(opacityAt(picture, board, {360, 200}), 0);
}

/// Where the lane below should be out of sight: on the bridge's channel, or between a tunnel's arches.
bool isCovered(const TrackSet& set, const Cover& cover, int sample, Vec2 point) {
    // Leaves out the outermost strip of a cover, where full opacity is not demanded.
    constexpr int kSoftEdge = 4;
    // A tunnel covers a stretch of its own lane, so the distance in samples from its middle
    // decides, and the point itself does not matter.
    if (!cover.bridge) return std::abs(sample - cover.middle.sample) < cover.reach - kSoftEdge;
    // A bridge belongs to another stretch of track, so the deck is followed for 100 samples both
    // ways, in steps of 4, to see whether the point lies within its channel.
    for (int along = -100; along <= 100; along += 4) {
        const Vec2 deck = set.at({cover.bridge->track, cover.bridge->sample + along});
        if (deck.distanceTo(point) < kChannelRadius - kSoftEdge) return true;
    }
    return false;
}

TEST(Covers, EveryOneOfTheGameHidesTheBallsBelowForAsLongAsTheyTouchIt) {
    const Path file = ORVELL_SOURCE_DIR "/assets/stages/shapes.xml";
    int coveredPoints = 0;
    for (const TrackSet& set : readTrackSets(XmlSource(file, readFile(file)))) {
        for (const Cover& cover : set.covers) {
            const Bitmap picture = drawCover(set, cover);
            const Vec2 middle = toVec2(cover.crossing.m_position);
            // The picture is centred on the crossing, and opacityAt() needs that place to turn
            // board points into pixels. The factor 1.0f avoids a narrowing conversion from int
            // inside the braces.
            const Rect placed{middle.x - picture.width / 2.0f, middle.y - picture.height / 2.0f,
                              1.0f * picture.width, 1.0f * picture.height};
            const Track& lane = set.tracks[cover.crossing.m_trackIdx];
            // Samples the lane with this one crossing, so the first section is the stretch in
            // which balls run below the cover.
            const CrossSection sunk =
                sampleTrack(lane.controlPoints, {&cover.crossing, 1}, cover.crossing.m_trackIdx)
                    .sections.at(0);

            for (int sample = cover.middle.sample - 150; sample <= cover.middle.sample + 150; sample += 2) {
                // Checks both rims of a ball, one unit inside its radius, and its centre.
                for (const float aside : {1.0f - kBallRadius, 0.0f, kBallRadius - 1.0f}) {
                    const Vec2 point = lane.at(sample) + leftOf(lane.wayAt(sample)) * aside;
                    if (!isCovered(set, cover, sample, point)) continue;
                    ++coveredPoints;
                    ASSERT_EQ(opacityAt(picture, placed, point), 255) << set.name << describe(point);
                    // The game sinks a ball as soon as any part of it is in the section.
                    ASSERT_TRUE(sample >= sunk.firstSample && sample <= sunk.lastSample)
                        << set.name << describe(point);
                }
            }
        }
    }
    // Without this the test would also pass if the shapes had no covers or isCovered() turned down
    // every point.
    EXPECT_GT(coveredPoints, 0);
}

}  // namespace
}  // namespace orvell::baker
