/*
 * Reads the shapes file into track sets, one for each shape and one more for each variant that it
 * asks for. readVariant follows the written route first and moves the resulting points afterwards,
 * then looks for bridges and adds the tunnels, since both need finished tracks. readTrackSets
 * numbers the sets and the cover pictures in file order, so a shape inserted early shifts the
 * numbers of those after it. The members of Track and TrackSet then answer questions about the
 * sampled result.
 */
#include "baker/tracks/TrackSet.h"

#include <algorithm>
#include <map>

#include "baker/sources/Words.h"
#include "baker/tracks/Covers.h"
#include "baker/tracks/Plane.h"
#include "baker/tracks/Route.h"
#include "gameplay/tables/LauncherEdge.h"

namespace orvell::baker {
namespace {

const Path kShapesFile = "stages/shapes.xml";
constexpr float kDefaultRounding = 100;
/// The middle of the room between the top bar and the item buttons.
constexpr float kFlipAxis = 590;

struct Variant {
    bool swapsSides = false;
    bool swapsEnds = false;

    // Flipping about 590 takes a y of 1000 to 2 * 590 - 1000 = 180. With both swaps the point
    // makes a half turn, which keeps left turns left.
    Vec2 apply(Vec2 point) const {
        return {swapsSides ? kBoardWidth - point.x : point.x, swapsEnds ? 2 * kFlipAxis - point.y : point.y};
    }
    SHOOTER_EDGE apply(SHOOTER_EDGE edge) const {
        if (edge == EDGE_LEFT || edge == EDGE_RIGHT) {
            // The inequality acts as an exclusive or: left stays left without a swap, and right
            // becomes left with one.
            return (edge == EDGE_LEFT) != swapsSides ? EDGE_LEFT : EDGE_RIGHT;
        }
        return (edge == EDGE_TOP) != swapsEnds ? EDGE_TOP : EDGE_BOTTOM;
    }
};

const std::map<std::string, Variant> kVariants = {
    {"mirrored", {true, false}}, {"flipped", {false, true}}, {"turned", {true, true}}};

const std::map<std::string, SHOOTER_EDGE> kEdges = {
    {"top", EDGE_TOP}, {"bottom", EDGE_BOTTOM}, {"left", EDGE_LEFT}, {"right", EDGE_RIGHT}};

// Returns at least one point or throws, so callers may take front() without looking. Commas and
// spaces separate numbers equally well.
std::vector<Vec2> pointsOf(std::string text, Variant variant) {
    std::ranges::replace(text, ',', ' ');
    const std::vector<std::string> words = wordsOf(text);
    if (words.empty() || words.size() % 2 != 0) {
        throw std::invalid_argument("\"" + text + "\" is not x and y");
    }
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        points.push_back(variant.apply(
            Vec2{static_cast<float>(toNumber(words[i])), static_cast<float>(toNumber(words[i + 1]))}));
    }
    return points;
}

Launcher readLauncher(const std::string& text, Variant variant) {
    if (kEdges.contains(text)) {
        const SHOOTER_EDGE edge = variant.apply(kEdges.at(text));
        const LauncherEdge& rail = *LauncherEdge::find(edge);
        // The points of the rail nearest to two opposite corners of the board are its ends, with
        // the smaller coordinates first. checkLauncher builds its rectangle on that order.
        return {SHOOTER_ON_EDGE, edge, rail.nearestTo({0, 0}), rail.nearestTo({kBoardWidth, kBoardHeight})};
    }
    const std::vector<Vec2> places = pointsOf(text, variant);
    if (places.size() > 2) throw std::invalid_argument("a launcher has one place or two");
    // With one place, front() and back() are the same, so `first` and `second` are equal.
    return {places.size() == 1 ? SHOOTER_FIXED : SHOOTER_TWO_POSITIONS, EDGE_TOP, places.front(),
            places.back()};
}

Track readTrack(pugi::xml_node element, Variant variant) {
    allowAttributes(element, {"round"});
    const pugi::xml_attribute round = element.attribute("round");
    const float rounding = round ? static_cast<float>(toNumber(round.value())) : kDefaultRounding;
    std::vector<GridPoint> points = controlPointsOf(element.child_value(), rounding);
    for (GridPoint& point : points) {
        // Moves the control points, not the route's text, so wheels and angles are worked out
        // before any mirroring and need no case for it. The result is rounded to the grid again.
        point = nearestGridPoint(variant.apply(toVec2(point)));
    }
    return makeTrack(std::move(points));
}

TrackSet readVariant(pugi::xml_node shape, const std::string& variantName) {
    if (!variantName.empty() && !kVariants.contains(variantName)) {
        throw std::invalid_argument("there is no such variant as \"" + variantName + "\"");
    }
    const Variant variant = variantName.empty() ? Variant{} : kVariants.at(variantName);

    allowAttributes(shape, {"name", "launcher", "also"});
    TrackSet set;
    set.shape = shape.attribute("name").value();
    set.name = variantName.empty() ? set.shape : set.shape + "/" + variantName;
    set.launcher = readLauncher(shape.attribute("launcher").value(), variant);
    for (const pugi::xml_node track : shape.children("track")) {
        set.tracks.push_back(readTrack(track, variant));
    }
    if (set.tracks.empty() || set.tracks.size() > kTracksPerStage) {
        throw std::invalid_argument("a shape has one track or two");
    }

    // Bridges come before tunnels in `covers`, and readTrackSets numbers their pictures in that
    // order.
    set.covers = findBridges(set);
    for (const pugi::xml_node tunnel : shape.children("tunnel")) {
        allowAttributes(tunnel, {"at", "length"});
        const Vec2 middle = pointsOf(tunnel.attribute("at").value(), variant).front();
        set.covers.push_back(makeTunnel(set, middle, tunnel.attribute("length").as_int()));
    }
    return set;
}

}  // namespace

Vec2 Track::at(int sample) const {
    // Clamping lets callers ask beyond either end and get the end sample. It needs a track with
    // samples, which makeTrack ensures through its minimum length.
    return points[std::clamp(sample, 0, length() - 1)].position();
}

Vec2 Track::wayAt(int sample) const {
    // The sample's angle is in degrees and runs clockwise, while y points up: 90 gives (0, -1),
    // straight down.
    return directionAt(-degreesToRadians(points[std::clamp(sample, 0, length() - 1)].angle));
}

int TrackSet::shortestLength() const {
    // Needs at least one track, as readVariant guarantees; the result of min_element is
    // dereferenced at once.
    return std::ranges::min_element(tracks, {}, &Track::length)->length();
}

int TrackSet::bridgeCount() const {
    return static_cast<int>(
        std::ranges::count_if(covers, [](const Cover& cover) { return cover.bridge.has_value(); }));
}

PathData TrackSet::toPathData() const {
    // Every variant has a picture of its own, because a flipped one would be lit from the wrong side.
    PathData data{.m_id = id, .m_image = id, .m_flip = 0, .m_controlPoints = {}};
    // transform adds no elements, so m_controlPoints must already hold a slot for each track, up
    // to the kTracksPerStage that readVariant admits.
    std::ranges::transform(tracks, data.m_controlPoints.begin(), &Track::controlPoints);
    return data;
}

Track makeTrack(std::vector<GridPoint> controlPoints) {
    // Sampling has to come before the control points are moved into the result.
    std::vector<TrackPoint> points = sampleTrack(controlPoints).points;
    if (std::ssize(points) < kMinTrackLength) {
        throw std::invalid_argument("a track is too short for its gates");
    }
    return {std::move(controlPoints), std::move(points)};
}

std::vector<TrackSet> readTrackSets(const XmlSource& shapes) {
    std::vector<TrackSet> sets;
    int pictureCount = 0;
    shapes.allowChildren(shapes.root(), {"shape"});
    for (const pugi::xml_node shape : shapes.root().children("shape")) {
        shapes.allowChildren(shape, {"track", "tunnel"});
        std::vector<std::string> variants = wordsOf(shape.attribute("also").value());
        // The empty name stands for the shape as written. A first shape \"a\" with also=\"mirrored
        // flipped\" gives a, a/mirrored and a/flipped, with ids 1, 2 and 3.
        variants.insert(variants.begin(), "");
        for (const std::string& variant : variants) {
            TrackSet set = shapes.blaming(shape, [&] { return readVariant(shape, variant); });
            set.id = static_cast<int>(sets.size()) + 1;
            set.source = shapes.placeOf(shape);
            // Catches two shapes of one name as well as a variant listed twice.
            if (std::ranges::count(sets, set.name, &TrackSet::name) > 0) {
                throw BakeError(set.source, "there is a \"" + set.name + "\" already");
            }
            for (Cover& cover : set.covers) {
                // The count runs on across all sets, so no two covers share a picture number.
                cover.crossing.m_image = ++pictureCount;
            }
            sets.push_back(std::move(set));
        }
    }
    return sets;
}

std::vector<TrackSet> readTrackSets(Job& job) {
    return readTrackSets(XmlSource(kShapesFile, job.read(kShapesFile)));
}

}  // namespace orvell::baker
